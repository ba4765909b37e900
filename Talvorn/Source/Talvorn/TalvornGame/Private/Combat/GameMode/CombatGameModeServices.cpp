// What scripts, cheats and effects ask of the fight as a whole.

#include <algorithm>

#include "App/TalvornGameInstance.h"
#include "Combat/FightHUD.h"
#include "Combat/FightMenus.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Combat/Hazards/HazardBase.h"
#include "Combat/Rendering/CombatPointLight.h"
#include "Effects/BuffComponent.h"
#include "FighterControl/PlayerCombatController.h"
#include "Profile/PlayerProfile.h"
#include "Progression/TutorialManager.h"

namespace {

// Returns the buffs that were really added, leaving out any fighter for whom AddPassiveBuff gave
// none. The list is taken by value, so the loop stays valid even if a buff changes the team.
ACombatGameMode::FBuffList AddPassiveBuffs(FFighterList Fighters, ACombatCharacter* Instigator,
                                           TSubclassOf<UBuffComponent> BuffClass, const std::vector<FName>& Tags) {
    ACombatGameMode::FBuffList Added;
    for (ACombatCharacter* Fighter : Fighters) {
        // No tags means everybody. Otherwise one match is enough: with two tags asked for, a
        // fighter who has just the second still gets the buff.
        if (!Tags.empty() && std::ranges::none_of(Tags, [&](FName Tag) { return Fighter->HasCharacterTag(Tag); }))
            continue;
        if (UBuffComponent* Buff = Fighter->AddPassiveBuff(BuffClass, Instigator)) Added.emplace_back(Buff);
    }
    return Added;
}

}  // namespace

UUserWidget* ACombatGameMode::GetUMGHUD() const {
    return CurrentPlayerController ? CurrentPlayerController->GetUMGHUD() : nullptr;
}

// Null until there is a player controller, so code that can run that early, such as
// SetTutorialMode, has to check.
IFightHUD* ACombatGameMode::GetFightHUD() const {
    return CurrentPlayerController ? CurrentPlayerController->GetFightHUD() : nullptr;
}

IFightMenus* ACombatGameMode::GetFightMenus() const {
    // Replacement menus, when set, take the place of the game instance's own.
    return ReplacementMenus ? ReplacementMenus : UTalvornGameInstance::Get()->GetFightMenus();
}

void ACombatGameMode::ToggleHUD(bool inHUDTwoHanded) {
    const TSubclassOf<UUserWidget> Layout = inHUDTwoHanded ? UMGHUDClass_Grip : UMGHUDClass_Thumb;
    // The chosen grip is remembered even if it has no layout class. Only a real change to an
    // existing layout counts as new; repeating the current grip merely refreshes the HUD.
    const bool bNewLayout = std::exchange(bHUDTwoHanded, inHUDTwoHanded) != inHUDTwoHanded && Layout;
    if (bNewLayout) {
        CurrentPlayerController->ClientSetUMGHUD(Layout);
        GetFightHUD()->LoadHUDAssets();
    }
    // Fetched after the switch, because the controller may now hand out a different HUD.
    IFightHUD* HUD = GetFightHUD();
    HUD->RefreshAfterLayoutSwitch();
    if (!bNewLayout) return;
    // The new layout takes over what the old one was showing: the clock, a ban on tagging, the tutorial's lesson.
    if (bFightTimerActive) HUD->SetFightTimerActive(true, CeilToInt(FightTimeRemaining));
    if (bAutoSwap) HUD->SetPlayerSwapDisabled(true);
    if (TutorialMode != ECombatTutorialMode::None) HUD->SetTutorialMode(TutorialMode);
}

// The mode is stored before anyone is told, so it may be set before the HUD or the fighters exist.
// RestartPlayer passes it on once they do, and ToggleHUD gives it to a new layout.
void ACombatGameMode::SetTutorialMode(ECombatTutorialMode NewTutorialMode) {
    TutorialMode = NewTutorialMode;
    if (IFightHUD* HUD = GetFightHUD()) HUD->SetTutorialMode(TutorialMode);
    for (ACombatCharacter* Fighter : Both(ActivePlayers, ActiveAI)) Fighter->SetTutorialMode(TutorialMode);
}

void ACombatGameMode::EndTutorialFight() {
    if (const UPlayerProfile* Profile = UTalvornGameInstance::Get()->GetPlayerProfile()) {
        Profile->GetTutorialManager()->EndTutorialFight();
    }
}

// Covers both teams, so neither side can be hurt. StartClashSequence relies on this while it waits
// for its level.
void ACombatGameMode::SetGodMode(bool InGodMode) {
    for (ACombatCharacter* Fighter : Both(ActivePlayers, ActiveAI)) Fighter->bNoDamage = InGodMode;
}

void ACombatGameMode::PlayWalkLoops(bool bPlayerAdvances) {
    constexpr float BlendTime = 0.1f;
    // A side with nobody in the ring is skipped.
    if (ACombatCharacter* Advancing = GetActiveCharacter(bPlayerAdvances)) Advancing->PlayWalkForwardLoop(BlendTime);
    if (ACombatCharacter* Retreating = GetActiveCharacter(!bPlayerAdvances)) Retreating->PlayWalkBackLoop(BlendTime);
}

// ---- Time

void ACombatGameMode::SetAllCharactersTimeDilation(float InTimeDilation) {
    SetAllPlayerCharactersTimeDilation(InTimeDilation);
    SetAllAICharactersTimeDilation(InTimeDilation);
}

// TickCombat scales the fight clock by the dilation of the player's current fighter, so slowing
// this side can slow the countdown too, whereas slowing the AI side leaves it alone.
void ACombatGameMode::SetAllPlayerCharactersTimeDilation(float InTimeDilation) {
    for (ACombatCharacter* Fighter : AllPlayers) Fighter->SetPermanentCustomTimeDilation(InTimeDilation);
}

void ACombatGameMode::SetAllAICharactersTimeDilation(float InTimeDilation) {
    for (ACombatCharacter* Fighter : AllAI) Fighter->SetPermanentCustomTimeDilation(InTimeDilation);
}

void ACombatGameMode::SetTemporarilyAllCharactersTimeDilation(float InTimeDilation) {
    for (ACombatCharacter* Fighter : Both(AllPlayers, AllAI)) Fighter->ApplyTempCustomTimeDilation(InTimeDilation);
}

// ---- Buffs and hazards

ACombatGameMode::FBuffList ACombatGameMode::AddTeamPassiveBuff(ACombatCharacter* CombatCharacter,
                                                               TSubclassOf<UBuffComponent> BuffClass,
                                                               const std::vector<FName>& CharacterTags) {
    // The character decides the team and is also recorded as the instigator, so without one there
    // is nothing to do. It belongs to that team itself and can receive its own buff.
    if (!CombatCharacter) return {};
    return AddPassiveBuffs(GetTeamList(CombatCharacter->IsPlayerCharacter()), CombatCharacter, BuffClass,
                           CharacterTags);
}

ACombatGameMode::FBuffList ACombatGameMode::AddPassiveBuffToEnemyTeam(ACombatCharacter* CombatCharacter,
                                                                      TSubclassOf<UBuffComponent> BuffClass) {
    if (!CombatCharacter) return {};
    // The empty tag list puts the buff on every opponent.
    return AddPassiveBuffs(GetTeamList(!CombatCharacter->IsPlayerCharacter()), CombatCharacter, BuffClass, {});
}

// Hazards are listed under the side that spawned them, so that ShowCombatResults can destroy what
// is left. The opponent in the ring is told right away.
void ACombatGameMode::AddSpawnedHazard(AHazardBase* Hazard, bool IsPlayer) {
    (IsPlayer ? PlayerTeamSpawnedHazards : AITeamSpawnedHazards).emplace_back(Hazard);
    GetActiveCharacter(!IsPlayer)->OnEnemySpawnedHazard(Hazard);
}

void ACombatGameMode::RemoveSpawnedHazard(AHazardBase* Hazard) {
    // Clearing both lists spares the caller from knowing the side, and a hazard in neither list
    // does no harm.
    std::erase(PlayerTeamSpawnedHazards, Hazard);
    std::erase(AITeamSpawnedHazards, Hazard);
}

// ---- The look

void ACombatGameMode::SetLevelGradientTexture(UTexture2D* GradientTexture) {
    Super::SetLevelGradientTexture(GradientTexture);
    // Without a texture the fighters keep the one they have.
    if (!GradientTexture) return;
    for (ACombatCharacter* Fighter : Both(AllPlayers, AllAI)) Fighter->SetGradientTexture(GradientTexture);
}

void ACombatGameMode::PlayLightFX(const FCombatLightSettings& Settings, ABaseGameCharacter* Character, FName SocketName,
                                  ABaseGameCharacter* Opponent) {
    // The light exists only where the performance settings allow at least one dynamic light.
    // Elsewhere the effect is skipped.
    if (CombatLight && Character) CombatLight->Flash(Settings, *Character, SocketName, Opponent);
}
