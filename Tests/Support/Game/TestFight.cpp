/*
 * Builds plain fighters, montages and throws, and brings a fight up to the start of combat. The
 * constructor writes the line-ups into the persistent game data and runs Prepare before it loads
 * the map, then calls the later hooks as the opening plays, and returns once both active fighters
 * have their assets.
 */
#include "Support/Game/TestFight.h"

#include "Animation/AnimMontage.h"
#include "App/PersistentGameData.h"
#include "FighterControl/CombatComponent.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/HUD/HUDTexts.h"
#include "UI/HUD/UMGHUD.h"

namespace {

// Far beyond the 10 seconds that RunUntil waits by default, yet finite.
constexpr float Never = 1e6f;

}  // namespace

UAnimMontage* MakeMontage(float Length, float Travel) {
    UAnimMontage* Montage = NewObject<UAnimMontage>();
    Montage->Length = Length;
    Montage->RootMotion = {{0.0f, 0.0f}, {Length / 2, Travel}};
    return Montage;
}

FThrowDefinition MakeThrow(bool bTeleport) {
    FThrowAnimDefinition Part;
    // One montage fills every slot, and both sides copy this part, so a change to it shows
    // everywhere in the throw.
    Part.ThrowAnims.fill({MakeMontage(1.0f)});
    FThrowDefinition Throw;
    Throw.MaximumDistance = 100.0f;
    Throw.InitiatorAnims = Throw.VictimAnimations = {Part};
    Throw.ThrowPuppetMoveData = {.CharacterOffsetDistance = 125.0f, .Teleport = bTeleport};
    return Throw;
}

FCharacterDefinition MakeTestFighter(FName CharacterType) {
    FCharacterDefinition Fighter;
    Fighter.CharacterType = CharacterType;
    Fighter.Health = 1000;
    Fighter.CriticalHitChance = Fighter.LethalAttackChance = Fighter.FastAttackChance = 0.0f;
    Fighter.AISwapBehaviorTypeOverride = EAISwapBehaviorType::Thug;

    FAIBehaviorDefinition& AI = Fighter.AIBehaviorDefinition;
    // With equal bounds, no delay between them can be shorter.
    AI.AIMinAttackDelay = AI.AIMaxAttackDelay = Never;
    AI.AIBlockChance = AI.AIBlockChanceSpecialAttack = AI.AIAttackCounterChance = AI.AIEnemyBackDashCounterChance =
        0.0f;
    AI.AIDashBackDefenseChance = AI.AIProjectileCounterChance = 0.0f;
    return Fighter;
}

FTestFight::FTestFight(const FTestFightSetup& Setup) : FOfflineGame(Setup.GameData) {
    UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    (Game->m_MenuManager = NewObject<UMenuManager>(Game))->Init(Game);
    (Game->m_PopupManager = NewObject<UPopupManager>(Game))->Init(Game);

    UPersistentGameData& Next = UPersistentGameData::Get();
    Next.SetGameModeType(Setup.Mode);
    Next.CurrentPlayerCharDefinitions = Setup.Players;
    Next.CurrentAICharDefinitions = Setup.Opponents;
    if (Setup.Prepare) Setup.Prepare();

    GEngine->LoadMap(Setup.Map);
    if (Setup.AsTheMapOpens) Setup.AsTheMapOpens();
    if (Setup.AsTheBannerShows) {
        RunUntil([&] {
            const ACombatGameMode* Fight = World().GetAuthGameMode<ACombatGameMode>();
            const UUMGHUD* Shown = Fight ? Cast<UUMGHUD>(Fight->GetUMGHUD()) : nullptr;
            return Shown && Shown->mFightText && Shown->mFightText->IsOnScreen();
        });
        Setup.AsTheBannerShows();
    }
    // The order matters: Hero() and Foe() dereference the active fighters, so they are asked only
    // after combat has started.
    const auto IsReady = [&] { return Mode().bCombatStarted && Hero().AreAssetsLoaded() && Foe().AreAssetsLoaded(); };
    RunUntil(IsReady);
    if (!Setup.bOpponentsWait) return;
    // The delay is set before the reset below, so the active opponent's state starts afresh with
    // it already in place.
    for (ACombatCharacter* Opponent : Mode().AllAI) Opponent->AICombatDefinition.InitialAttackDelay = Never;
    Foe().GetActiveCombatComponent()->ResetState();
}

UUMGHUD& FTestFight::HUD() const {
    return *Cast<UUMGHUD>(Mode().GetUMGHUD());
}

void FTestFight::KnockOut(ACombatCharacter& Fighter) {
    // The damage is the health left: a fighter down to 400 of 1000 takes 400.
    Fighter.TakeCombatDamage(float(Fighter.Health), {}, Fighter.GetEnemyCharacter(), DamageMask::CertainDeath);
}
