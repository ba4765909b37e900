// Fighters that a script makes during a fight, to stand in for one of the team.

#include "Animation/SkeletalMeshComponent.h"
#include "App/PersistentGameData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/CombatAttack.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Effects/FightModifierBase.h"
#include "FighterControl/AI/AICombatComponent.h"
#include "FighterControl/CharacterProp.h"
#include "World/World.h"

ACombatCharacter* ACombatCharacter::CreateReplacementCharacter(TSubclassOf<ACombatCharacter> CharacterBlueprint,
                                                               FName NewCharacterType) {
    ACombatGameMode* GameMode = GetCombatGameMode();
    if (!GameMode || !GetCharacterLibrary()) return nullptr;

    ACombatCharacter* Replacement = GameMode->SpawnReplacementCharacter(
        CharacterBlueprint, MakeReplacementDefinition(NewCharacterType), bIsPlayerCharacter);
    if (Replacement) Replacement->BecomeReplacementOf(*this);
    return Replacement;
}

/// The new character's base stats, at this fighter's level. It keeps this fighter's type, and so its name on the HUD.
FCharacterDefinition ACombatCharacter::MakeReplacementDefinition(FName NewCharacterType) const {
    const UCharacterLibrary& Library = *GetCharacterLibrary();
    const FCharacterBaseStats& Row = Library.GetCharacterBaseStats(NewCharacterType);

    FCharacterDefinition Definition;
    Definition.CharacterType = CharacterType;
    Definition.Level = Level;
    Definition.StarRating = StarRating;
    Definition.SpecialAbilityLevels = SpecialAbilityLevels;
    Definition.Health = Library.CalculateHealth(Row, Level, StarRating);
    Definition.Attack = Library.CalculateAttack(Row, Level, StarRating);
    Definition.BaseCharacterType = Row.BaseCharacterType;
    Definition.HealthRegenRate = Row.HealthRegenRate;
    Definition.CriticalHitChance = Row.CriticalHitPct;
    Definition.CritMultiplier = Row.CritMultiplier;
    Definition.CritResistance = Row.CritResistance;
    Definition.LethalAttackChance = Row.LethalAttackPct;
    Definition.LethalAttackMultiplier = Row.LethalAttackMultiplier;
    Definition.LethalAttackResistance = Row.LethalAttackResistance;
    Definition.FastAttackChance = Row.FastAttackPct;
    Definition.NormalAttackBlockReduction = Row.NormalAttackBlockReduction;
    Definition.NormalAttackPerfectBlockReduction = Row.NormalAttackPerfectBlockReduction;
    Definition.SpecialAttackBlockReduction = Row.SpecialAttackBlockReduction;
    Definition.SpecialAttackPerfectBlockReduction = Row.SpecialAttackPerfectBlockReduction;
    Definition.Defense = Row.Defense;
    Definition.CharacterTags = Row.CharacterTags;
    Definition.MaxConsecutiveSwipes = Row.MaxConsecutiveSwipes;
    Definition.MaxNumberOfCombosAfterSwipe = Row.MaxNumberOfCombosAfterSwipe;
    if (const UAICombatComponent* AI = FindComponentByClass<UAICombatComponent>()) {
        Definition.AIBehaviorDefinition = AI->BehaviorDefinition;
    }
    return Definition;
}

void ACombatCharacter::BecomeReplacementOf(ACombatCharacter& Original) {
    bIsPlayerCharacter = Original.bIsPlayerCharacter;
    bIsReplacementCharacter = true;
    ReplacementOriginalCharacter = &Original;
    bPassivesEnabled = false;
}

ACombatCharacter* ACombatCharacter::CreateReplacementCharacterCopy(ACombatCharacter* CharacterToCopy) {
    ACombatGameMode* GameMode = GetCombatGameMode();
    if (!GameMode || !CharacterToCopy) return nullptr;
    ACombatCharacter* Copy = GetWorld()->SpawnActor<ACombatCharacter>(CharacterToCopy->GetClass());
    if (!Copy) return nullptr;

    Copy->CopyLooksFrom(*CharacterToCopy);
    Copy->CopyAttacksFrom(*CharacterToCopy);
    Copy->CopyStatsFrom(*CharacterToCopy);
    Copy->BecomeReplacementOf(*this);
    Copy->CopyControlFrom(*this, *CharacterToCopy);
    Copy->RestoreDefaultMaterial();

    // The stats already hold the buffs that its source started the fight with, so this is no InitializeForCombat.
    Copy->ScriptPostSpawnInitialization();
    Copy->CombatComponent->OnInitializeForCombat();
    Copy->InitializeAttacks();
    Copy->ScriptInitializeForCombat();

    GameMode->RegisterReplacementCharacter(Copy);
    for (UFightModifierBase* Modifier : UPersistentGameData::Get().FightModifiers) {
        if (Modifier->IsCharacterAffected(Copy)) Modifier->ApplyToCharacter(Copy);
    }
    Copy->SetHiddenWithProps(true);
    return Copy;
}

void ACombatCharacter::CopyLooksFrom(const ACombatCharacter& Source) {
    CharacterType = Source.CharacterType;
    BaseCharacterType = Source.BaseCharacterType;
    CharacterTier = Source.CharacterTier;
    VisualVariant = Source.VisualVariant;
    VisualTemplate = Source.VisualTemplate;
    GetMesh()->SetSkeletalMesh(Source.GetMesh()->SkeletalMesh);
    GetMesh()->SetAnimInstanceClass(Source.GetMesh()->AnimClass);
    DefaultMaterials = Source.DefaultMaterials;
    OriginalGradient = Source.OriginalGradient;
    MiscAnims = Source.MiscAnims;
    HitReactAnims = Source.HitReactAnims;
    CharacterGruntTable = Source.CharacterGruntTable;
    LoadedProjectileTemplates = Source.LoadedProjectileTemplates;
    m_LoadedGroups = Source.m_LoadedGroups;

    for (const ACharacterProp* Prop : Source.CharacterProps) {
        if (Prop) CharacterProps.push_back(Prop->CreateCopyForCharacter(this));
    }
    for (const ACharacterPropAnimated* Prop : Source.AnimatedCharacterProps) {
        if (Prop) Prop->CopyTo(SpawnAnimatedProp(Prop->GetClass(), Prop->PropName));
    }
}

void ACombatCharacter::CopyAttacksFrom(const ACombatCharacter& Source) {
    for (size_t Stance = 0; Stance < Attacks.size(); ++Stance) {
        for (ECombatAttackType Type : EnumValues<ECombatAttackType>()) {
            const UCombatAttackBase* Original = Source.Attacks[Stance].Get(Type);
            if (Original) AddAttack(Stance, Type, DuplicateObject(Original, this));
        }
    }
}

void ACombatCharacter::CopyStatsFrom(const ACombatCharacter& Source) {
    using F = ACombatCharacter;
    const auto Copy = [&](auto... Members) { ((this->*Members = Source.*Members), ...); };
    Copy(&F::CharacterClass, &F::Level, &F::StarRating, &F::SpecialAbilityLevels, &F::SpecialAbilityDamageScales,
         &F::SpecialPowerCosts, &F::HealthMax, &F::HealthRegenRate);
    Copy(&F::Attack, &F::CriticalHitChance, &F::CritMultiplier, &F::CritResistance, &F::FastAttackChance,
         &F::NumFastAttackHits, &F::LethalAttackChance, &F::LethalAttackMultiplier, &F::LethalAttackResistance,
         &F::Defense, &F::StunChance, &F::StunResistance);
    Copy(&F::AdditionalAttack, &F::AdditionalCriticalHitChance, &F::AdditionalCritMultiplier,
         &F::AdditionalCritResistance, &F::AdditionalFastAttackChance, &F::AdditionalLethalAttackChance,
         &F::AdditionalLethalAttackMultiplier, &F::AdditionalLethalAttackResistance, &F::AdditionalDefense);
    Health = HealthMax;
}

/// The copy is driven as its maker is, but with the habits of its source.
void ACombatCharacter::CopyControlFrom(const ACombatCharacter& Maker, const ACombatCharacter& Source) {
    const auto MakeLike = [&](const UCombatComponent& Model) {
        UCombatComponent* Component = NewObject<UCombatComponent>(this, Model.GetClass());
        Component->InitializeBehavior(Source.DefaultAIBehavior, Source.DefaultAISwapBehavior);
        return Component;
    };
    SetCombatComponent(MakeLike(*Maker.CombatComponent));
    if (Maker.AutoPlayCombatComponent) SetAutoPlayCombatComponent(MakeLike(*Maker.AutoPlayCombatComponent));
    SetAutoPlay(Source.bAutoPlay);
    SetMaxConsecutiveSwipes(Source.CombatComponent->MaxConsecutiveSwipes);
    SetMaxNumberOfCombosAfterSwipe(Source.CombatComponent->MaxNumberOfCombosAfterSwipe);
    if (!bIsPlayerCharacter) SpawnAIController();
}

bool ACombatCharacter::PerformSwapToReplacement(ACombatCharacter* NewReplacementCharacter) {
    if (!NewReplacementCharacter || NewReplacementCharacter == this) return false;

    NewReplacementCharacter->SetAutoPlay(bAutoPlay);
    if (!GetActiveCombatComponent()->PerformSwapToReplacement(NewReplacementCharacter)) return false;

    bReplacementActive = true;
    ReplacementCharacter = NewReplacementCharacter;
    return true;
}

void ACombatCharacter::ClearReplacement() {
    bReplacementActive = false;
    ReplacementCharacter = nullptr;
}

bool ACombatCharacter::IsReplacementActive() const {
    return bReplacementActive && ReplacementCharacter && ReplacementCharacter->IsActiveInFight();
}
