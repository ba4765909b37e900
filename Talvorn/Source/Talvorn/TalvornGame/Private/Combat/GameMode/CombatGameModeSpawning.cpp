// How definitions become fighters, with their gear, talents and passives.

#include <algorithm>

#include "App/PerformanceSystem.h"
#include "App/PersistentGameData.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/CombatCharacterPower.h"
#include "Combat/CombatLine.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Combat/Rendering/CombatPointLight.h"
#include "Combat/TalvornLevelScriptActor.h"
#include "Effects/CharacterEffectDefinition.h"
#include "Effects/FightModifierBase.h"
#include "FighterControl/AI/AICombatComponent.h"
#include "FighterControl/Player/PlayerCombatComponent.h"
#include "FighterControl/PlayerCombatController.h"
#include "Leagues/LeagueManager.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Profile/Records/GearData.h"
#include "World/World.h"

namespace {

constexpr size_t FullGearSet = 5;
constexpr int32 PassiveSlot = EnumIndex(ESpecialAbilities::PASSIVE);

// Picks the look from the gear. Fewer than five pieces give Basic, a full set Upgraded, and a full
// set whose lowest level reaches the maximum Elite. With a maximum of 10, levels 10, 10, 10, 10
// and 9 are still Upgraded.
ECharacterMeshType VariantFor(const FCharacterDefinition& Definition, int32 MaxGearLevel) {
    // This test also protects the next line, since std::ranges::min must not be given an empty
    // range.
    if (Definition.Gear.size() < FullGearSet) return ECharacterMeshType::Basic;
    const bool bAllAtMax = std::ranges::min(Definition.Gear, {}, &FGearDefinition::Level).Level >= MaxGearLevel;
    return bAllAtMax ? ECharacterMeshType::Elite : ECharacterMeshType::Upgraded;
}

TSubclassOf<UAICombatSwapBehavior> SwapBehaviorFor(EAISwapBehaviorType Override, const ACombatCharacter& Fighter) {
    switch (Override) {
        case EAISwapBehaviorType::Harraser: return UAICombatSwapBehaviorHarraser::StaticClass();
        case EAISwapBehaviorType::AlwaysLast: return UAICombatSwapBehaviorAlwaysLast::StaticClass();
        case EAISwapBehaviorType::Thug: return UAICombatSwapBehaviorThug::StaticClass();
        case EAISwapBehaviorType::Coward: return UAICombatSwapBehaviorCoward::StaticClass();
        // Any other value, Default included, leaves the choice to the fighter's own class.
        default: return Fighter.DefaultAISwapBehavior;
    }
}

// Serves both sides: it drives an AI fighter, and it is the component that plays for the player
// when auto-play is on.
UAICombatComponent* MakeAI(const FCharacterDefinition& Definition, ACombatCharacter& Fighter,
                           EAISwapBehaviorType Swaps) {
    auto* AI = NewObject<UAICombatComponent>(&Fighter);
    AI->InitializeBehavior(Fighter.DefaultAIBehavior, SwapBehaviorFor(Swaps, Fighter));
    AI->BehaviorDefinition = Definition.AIBehaviorDefinition;
    return AI;
}

void CopyStats(const FCharacterDefinition& Definition, ACombatCharacter& Fighter) {
    // The maximum goes first, so that the health set next fits under it.
    Fighter.SetMaxHealth(Definition.Health);
    Fighter.SetHealth(Definition.Health);
    Fighter.HealthRegenRate = Definition.HealthRegenRate;
    Fighter.SetBaseAttack(float(Definition.Attack));
    Fighter.CriticalHitChance = Definition.CriticalHitChance;
    Fighter.CritMultiplier = Definition.CritMultiplier;
    Fighter.CritResistance = Definition.CritResistance;
    Fighter.LethalAttackChance = Definition.LethalAttackChance;
    Fighter.LethalAttackMultiplier = Definition.LethalAttackMultiplier;
    Fighter.LethalAttackResistance = Definition.LethalAttackResistance;
    Fighter.StunResistance = Definition.StunResistance;
    Fighter.FastAttackChance = Definition.FastAttackChance;
    Fighter.NormalAttackBlockReduction = Definition.NormalAttackBlockReduction;
    Fighter.NormalAttackPerfectBlockReduction = Definition.NormalAttackPerfectBlockReduction;
    Fighter.SpecialAttackBlockReduction = Definition.SpecialAttackBlockReduction;
    Fighter.SpecialAttackPerfectBlockReduction = Definition.SpecialAttackPerfectBlockReduction;
    Fighter.Defense = Definition.Defense;
}

void CopyAbilities(const FCharacterDefinition& Definition, ACombatCharacter& Fighter) {
    for (int32 Slot = 0; Slot < NumSpecialAbilities; ++Slot) {
        Fighter.SetAbilityLevel(ESpecialAbilities(Slot), Definition.SpecialAbilityLevels[Slot]);
        // A slot may have no skill, and its power cost is then 0. The passive slot gets a level
        // but no cost, as it is never paid for.
        const UCharacterSkill* Skill = Definition.Skills[Slot];
        if (Slot != PassiveSlot) Fighter.SetSpecialPowerCost(ESpecialAbilities(Slot), Skill ? Skill->PowerCost : 0);
    }
}

// The common path for talents, gear, passives and league perks. Empty entries are skipped, and the
// source travels with each effect so that it can be traced to what granted it.
void Apply(const std::vector<TObjectPtr<UCharacterEffectDefinition>>& Effects, ACombatCharacter& Fighter, int32 Level,
           const FGameModifierSourceDescription& Source) {
    for (UCharacterEffectDefinition* Effect : Effects) {
        if (Effect) Effect->ApplyToAffected(&Fighter, Level, Source);
    }
}

// Talents have no level of their own: the rarity selects the effects, which are then applied at
// level 1.
void ApplyTalents(const FCharacterDefinition& Definition, ACombatCharacter& Fighter) {
    for (const auto& [Talent, Rarity] : Definition.ActiveTalents) {
        if (Talent)
            Apply(Talent->GetEffects(Rarity), Fighter, 1, {EGameModifierSourceType::Talent, Talent->GetFName()});
    }
}

void ApplyGear(const FCharacterDefinition& Definition, ACombatCharacter& Fighter) {
    const FGlobalFightModifiers& Modifiers = UPersistentGameData::Get().GlobalFightModifiers;
    // The fight can switch off gear for one side. This skips the set effects as well, and it
    // relies on SetupCharacter having already told the fighter which side it is on.
    if (Fighter.IsPlayerCharacter() ? Modifiers.PlayerGearDisabled : Modifiers.AIGearDisabled) return;

    for (const FGearDefinition& Gear : Definition.Gear) {
        if (!Gear.baseGear) continue;
        const FGameModifierSourceDescription Source{EGameModifierSourceType::Gear, Gear.baseGear->GetFName(), -1,
                                                    &Fighter};
        Apply(Gear.baseGear->coreEffects, Fighter, Gear.Level, Source);
        Apply(Gear.randomEffects, Fighter, Gear.Level, Source);
    }
    // A set bonus belongs to no single piece, so it carries no gear name and is applied at level
    // 1.
    Apply(Definition.GearSetEffects, Fighter, 1, {.SourceType = EGameModifierSourceType::Gear, .Instigator = &Fighter});
}

// The definitions run parallel to the side's blueprint classes and to its team list as first
// spawned. SpawnTeam, RestartPlayer and ApplyCharacterPassives all match them by index.
const std::vector<FCharacterDefinition>& DefinitionsOf(bool IsPlayer) {
    const UPersistentGameData& Fight = UPersistentGameData::Get();
    return IsPlayer ? Fight.CurrentPlayerCharDefinitions : Fight.CurrentAICharDefinitions;
}

}  // namespace

const FGlobalGameData& ACombatGameMode::GetGameData() {
    return UTalvornGameInstance::Get()->m_OnlineGameDataManager->GetGlobalGameData();
}

// Builds the whole fight in a fixed order: both teams, their places on the combat line, the HUD,
// then effects and team setup. The controller passed in is not used. StartCombat is a separate
// step, so the fighters are ready before the fight begins.
void ACombatGameMode::RestartPlayer(AController*) {
    CurrentCombatLine->ComputeLineBounds();
    SpawnTeam(true);
    SpawnTeam(false);
    CurrentCombatLine->SetLinePlayer(CurrentPlayerCharacter, true);
    CurrentCombatLine->SetLineEnemy(CurrentAICharacter, true);
    PointEnemiesAtEachOther();
    // Both teams exist and face each other by now, so this step can look at the opponent.
    for (ACombatCharacter* Fighter : Both(AllPlayers, AllAI)) Fighter->PostSpawnInitialization();
    if (UPerformanceSystem::GetMaxDynamicLightCount() > 0) CombatLight = GetWorld()->SpawnActor<ACombatPointLight>();

    if (UMGHUDClass_Thumb) CurrentPlayerController->ClientSetUMGHUD(UMGHUDClass_Thumb);
    GetFightHUD()->LoadHUDAssets();
    GetFightHUD()->RefreshAfterLayoutSwitch();

    // Only now can an effect find all the teammates and enemies that it is meant for.
    for (const bool IsPlayer : {true, false}) {
        // Loops over a copy of the team, because an effect may change the real list. The copy also
        // keeps the index in step with the definitions.
        for (size_t Index = 0; ACombatCharacter * Fighter : FFighterList(GetTeamList(IsPlayer))) {
            ApplyTalents(DefinitionsOf(IsPlayer)[Index], *Fighter);
            ApplyGear(DefinitionsOf(IsPlayer)[Index++], *Fighter);
        }
    }
    // Has to follow the HUD setup, since an arena fight starts its timer here and the timer goes
    // straight to the HUD.
    InitializeTeamsForCombat();
    // A lesson that the map's script set as the match began reached neither these fighters nor this HUD.
    if (TutorialMode != ECombatTutorialMode::None) SetTutorialMode(TutorialMode);

    // The texture may have been set before there were any fighters, so it is passed on again now
    // that they exist.
    SetLevelGradientTexture(LevelGradientTexture);
    if (ATalvornLevelScriptActor* LevelScript = ATalvornLevelScriptActor::Get(this)) LevelScript->OnCharactersSetUp();
}

// Spawns every fighter of a side but brings only the first into the ring. The rest stay hidden and
// inactive, as SpawnFighter left them. The side needs at least one class, and a definition for
// each.
void ACombatGameMode::SpawnTeam(bool IsPlayer) {
    const auto& Classes = IsPlayer ? PlayerBluePrintClasses : AIBluePrintClasses;
    for (size_t Index = 0; Index < Classes.size(); ++Index) {
        Team(IsPlayer).emplace_back(SpawnFighter(Classes[Index], DefinitionsOf(IsPlayer)[Index], IsPlayer));
    }

    ACombatCharacter* First = GetTeamList(IsPlayer).front();
    // An intro belongs to the first AI fighter alone; the player's side never loads one.
    if (const FName Intro = FindCharacterRow(First->CharacterType)->AIIntroLevelName; !IsPlayer && !Intro.IsNone()) {
        ABaseGameCharacter::LoadCombatIntroMap(this, Intro);
    }
    PutInRing(First, IsPlayer);
    First->OnEnteredRing();
}

// Leaves the new fighter hidden, inactive and in the list of everyone spawned, but not in the
// team. SpawnTeam adds it there itself, while a replacement is registered separately.
ACombatCharacter* ACombatGameMode::SpawnFighter(TSubclassOf<ACombatCharacter> Class,
                                                const FCharacterDefinition& Definition, bool IsPlayer) {
    auto* Fighter = GetWorld()->SpawnActor<ACombatCharacter>(Class.Get());
    if (IsPlayer) {
        SetupPlayerCharacter(Definition, Fighter);
    } else {
        // The controller is spawned before the AI component is made and attached.
        Fighter->SpawnAIController();
        SetupAICharacter(Definition, Fighter);
    }
    Fighter->SetHiddenWithProps(true);
    Fighter->SetCombatActive(false);
    (IsPlayer ? AllPlayers : AllAI).emplace_back(Fighter);
    return Fighter;
}

// Makes a fighter who can step in later. It gets the same setup, talents and gear as the others
// but is not added to the active team here. A missing class, or one that is not a fighter, gives
// null before anything is spawned.
ACombatCharacter* ACombatGameMode::SpawnReplacementCharacter(TSubclassOf<ACombatCharacter> FighterClass,
                                                             const FCharacterDefinition& Definition, bool IsPlayer) {
    if (!FighterClass || !FighterClass->IsChildOf<ACombatCharacter>()) return nullptr;
    ACombatCharacter* Fighter = SpawnFighter(FighterClass, Definition, IsPlayer);
    RegisterReplacementCharacter(Fighter);
    ApplyTalents(Definition, *Fighter);
    ApplyGear(Definition, *Fighter);
    Fighter->PostSpawnInitialization();
    return Fighter;
}

void ACombatGameMode::RegisterReplacementCharacter(ACombatCharacter* Replacement) {
    const bool IsPlayer = Replacement->IsPlayerCharacter();
    AddOnce(IsPlayer ? ReplacementPlayers : ReplacementAI, Replacement);
    // SpawnFighter has already listed a fighter that came through SpawnReplacementCharacter, so it
    // must not be added again: a double entry would count its damage twice when an arena fight is
    // decided on time.
    AddOnce(IsPlayer ? AllPlayers : AllAI, Replacement);
}

// A player's fighter carries two combat components, one for the player's input and an AI for
// auto-play. That AI ignores the definition's swap override and uses the fighter's own swap
// behavior.
void ACombatGameMode::SetupPlayerCharacter(const FCharacterDefinition& Definition, ACombatCharacter* Fighter) {
    Fighter->SetCombatComponent(NewObject<UPlayerCombatComponent>(Fighter));
    Fighter->SetAutoPlayCombatComponent(MakeAI(Definition, *Fighter, EAISwapBehaviorType::Default));
    SetupCharacter(Definition, *Fighter, true);
}

void ACombatGameMode::SetupAICharacter(const FCharacterDefinition& Definition, ACombatCharacter* Fighter) {
    Fighter->SetCombatComponent(MakeAI(Definition, *Fighter, Definition.AISwapBehaviorTypeOverride));
    SetupCharacter(Definition, *Fighter, false);
}

// Copies the definition into the fighter, whichever side it is on. Effects are not applied here,
// so these are the plain values that talents, gear and passives later build on.
void ACombatGameMode::SetupCharacter(const FCharacterDefinition& Definition, ACombatCharacter& Fighter, bool IsPlayer) {
    Fighter.SetIsPlayerCharacter(IsPlayer);
    Fighter.CharacterType = Definition.CharacterType;
    Fighter.CharacterTags = Definition.CharacterTags;
    Fighter.CharacterClass = Definition.CharacterClass;
    Fighter.BaseCharacterType = Definition.BaseCharacterType;
    Fighter.CharacterTier = Definition.CharacterTier;
    Fighter.Level = Definition.Level;
    Fighter.StarRating = Definition.StarRating;
    Fighter.VisualVariant = VariantFor(Definition, GetGameData().Gear.MaxGearLevel);
    Fighter.bKOEndsFight = Definition.KOEndsFight;
    CopyStats(Definition, Fighter);
    CopyAbilities(Definition, Fighter);
    Fighter.SetMaxConsecutiveSwipes(Definition.MaxConsecutiveSwipes);
    Fighter.SetMaxNumberOfCombosAfterSwipe(Definition.MaxNumberOfCombosAfterSwipe);

    const FCharacterTypeDefinition* Row = FindCharacterRow(Definition.CharacterType);
    // A character without a row gets no super move level, so nothing is loaded for it and
    // UnloadSuperMoveLevels passes it over.
    Fighter.SuperMoveLevelName = Row ? Row->SuperLevelName : NAME_None;
    // Requested at spawn time, well ahead of use, since StartSuperMoveLevel only shows a level and
    // refuses if it is not there.
    if (!Fighter.SuperMoveLevelName.IsNone()) ABaseGameCharacter::LoadSuperMap(this, Fighter.SuperMoveLevelName);
}

void ACombatGameMode::InitializeTeamsForCombat() {
    const FGlobalGameData& Data = GetGameData();
    // The default rates go in before the fight modifiers, passives and perks, any of which may
    // change them. Set afterwards, they would wipe out those changes.
    for (UCombatCharacterPower* Power : {GetPower(true), GetPower(false)}) {
        Power->PowerGenRate = Data.CharacterData.DefaultPowerRegenRate;
        Power->SpecialCooldown = Data.CharacterData.SpecialUniversalCooldown;
        Power->StunCooldownFactor = Data.CharacterData.StunUniversalCooldownFactor;
    }

    const UPersistentGameData& Fight = UPersistentGameData::Get();
    // Only the arena starts a timer here. It counts down only while TickCombat runs, so a paused
    // fight loses no time.
    if (Fight.GetGameModeType() == EGameModeType::Arena) StartFightTimer(float(Data.ArenaData.MatchTimeInSeconds));
    for (UFightModifierBase* Modifier : Fight.FightModifiers) Modifier->ApplyToGameMode(this);
    ApplyCharacterPassives(false);
    ApplyCharacterPassives(true);
    ApplyLeaguePerks();
    // Comes last, so each fighter prepares with its modifiers, passives and perks already in
    // place.
    for (ACombatCharacter* Fighter : Both(ActiveAI, ActivePlayers)) Fighter->InitializeForCombat();
}

// Perks help the player's team alone. Each active perk is applied to every teammate at the perk's
// current level, with that fighter as the instigator.
void ACombatGameMode::ApplyLeaguePerks() {
    const UPlayerProfile* Profile = UTalvornGameInstance::Get()->GetPlayerProfile();
    const ULeagueManager* Leagues = Profile ? Profile->GetLeagueManager() : nullptr;
    if (!Leagues || !Leagues->IsInLeague()) return;
    std::vector<std::shared_ptr<FPerkData>> Perks;
    Leagues->GetActivePerks(Perks);
    for (const auto& Perk : Perks) {
        const FLeaguePerk* Definition = Leagues->FindPerkDefinition(Perk->PerkID);
        // An active perk whose definition cannot be found is passed over and the rest still apply.
        if (!Definition) continue;
        for (ACombatCharacter* Fighter : FFighterList(GetTeamList(true))) {
            Apply(Definition->data.CharacterEffects, *Fighter, Perk->CurrentLevel,
                  {EGameModifierSourceType::LeaguePerk, FName(Definition->unique_key), -1, Fighter});
        }
    }
}

void ACombatGameMode::ApplyCharacterPassives(bool IsPlayer) {
    for (size_t Index = 0; ACombatCharacter * Fighter : FFighterList(GetTeamList(IsPlayer))) {
        // The index moves on before the test below can skip a fighter. If it moved later, everyone
        // behind a skipped fighter would get a teammate's definition.
        const FCharacterDefinition& Definition = DefinitionsOf(IsPlayer)[Index++];
        if (!ShouldApplyPassive(Fighter, IsPlayer)) continue;
        if (const UCharacterSkill* Passive = Definition.Skills[PassiveSlot]) {
            Apply(Passive->Effects, *Fighter, Definition.SpecialAbilityLevels[PassiveSlot],
                  {EGameModifierSourceType::Passive, Fighter->CharacterType, -1, Fighter});
        }
        // Runs even when the definition has no passive skill, so a passive made purely in script
        // still gets its setup.
        Fighter->ScriptSetUpPassive(this);
    }
}

/// A teammate of the same character, or of the same named passive, shares it. A sharer of higher priority takes it
/// away, and so does one of equal priority who does not stand first: of equal sharers, only those behind a first one
/// keep theirs, so that two at the back, or three, leave it to nobody.
bool ACombatGameMode::ShouldApplyPassive(const ACombatCharacter* Fighter, bool IsPlayer) const {
    const FFighterList& Team = GetTeamList(IsPlayer);
    for (size_t Position = 0; Position < Team.size(); ++Position) {
        const ACombatCharacter* Each = Team[Position];
        // Two fighters with no passive name do not share on that account: without the test for
        // None, all of them would count as sharing the same passive.
        const bool bShares = Each->CharacterType == Fighter->CharacterType ||
                             (!Fighter->PassiveName.IsNone() && Each->PassiveName == Fighter->PassiveName);
        // The fighter itself, teammates who share nothing and sharers of lower priority never take
        // the passive away. With priorities 2 and 1, the fighter with 2 skips the other and keeps
        // it, while the one with 1 loses it.
        if (Each == Fighter || !bShares || Each->PassivePriority < Fighter->PassivePriority) continue;
        if (Each->PassivePriority > Fighter->PassivePriority || Position != 0) return false;
    }
    return true;
}
