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

namespace {

/// The new character's base stats, at this fighter's level. It keeps this fighter's type, and so its name on the HUD.
FCharacterDefinition MakeReplacementDefinition(const ACombatCharacter& Original, FName NewCharacterType) {
    // The library is used without a check, so the caller has to make sure that there is one, as
    // CreateReplacementCharacter does.
    const UCharacterLibrary& Library = *Original.GetCharacterLibrary();
    const FCharacterBaseStats& Row = Library.GetCharacterBaseStats(NewCharacterType);

    FCharacterDefinition Definition;
    Definition.CharacterType = Original.CharacterType;
    Definition.Level = Original.Level;
    Definition.StarRating = Original.StarRating;
    Definition.SpecialAbilityLevels = Original.SpecialAbilityLevels;
    // Health and attack are worked out from the new type's row for this fighter's level and stars.
    // The values below come from the row unscaled.
    Definition.Health = Library.CalculateHealth(Row, Original.Level, Original.StarRating);
    Definition.Attack = Library.CalculateAttack(Row, Original.Level, Original.StarRating);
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
    // The AI behaviour is the maker's, not the new type's. Without an AI component the definition
    // keeps its default.
    if (const UAICombatComponent* AI = Original.FindComponentByClass<UAICombatComponent>()) {
        Definition.AIBehaviorDefinition = AI->BehaviorDefinition;
    }
    return Definition;
}

void BecomeReplacementOf(ACombatCharacter& Replacement, ACombatCharacter& Original) {
    Replacement.bIsPlayerCharacter = Original.bIsPlayerCharacter;
    Replacement.bIsReplacementCharacter = true;
    Replacement.ReplacementOriginalCharacter = &Original;
    Replacement.bPassivesEnabled = false;
}

void CopyStats(ACombatCharacter& Copy, const ACombatCharacter& Source) {
    using F = ACombatCharacter;
    // Each argument is a pointer to a member, and the fold assigns them one by one, so &F::Level
    // becomes Copy.Level = Source.Level. A stat that is in none of the lists below keeps the
    // copy's own value.
    const auto CopyAll = [&](auto... Members) { ((Copy.*Members = Source.*Members), ...); };
    CopyAll(&F::CharacterClass, &F::Level, &F::StarRating, &F::SpecialAbilityLevels, &F::SpecialAbilityDamageScales,
            &F::SpecialPowerCosts, &F::HealthMax, &F::HealthRegenRate);
    CopyAll(&F::Attack, &F::CriticalHitChance, &F::CritMultiplier, &F::CritResistance, &F::FastAttackChance,
            &F::NumFastAttackHits, &F::LethalAttackChance, &F::LethalAttackMultiplier, &F::LethalAttackResistance,
            &F::Defense, &F::StunChance, &F::StunResistance);
    CopyAll(&F::AdditionalAttack, &F::AdditionalCriticalHitChance, &F::AdditionalCritMultiplier,
            &F::AdditionalCritResistance, &F::AdditionalFastAttackChance, &F::AdditionalLethalAttackChance,
            &F::AdditionalLethalAttackMultiplier, &F::AdditionalLethalAttackResistance, &F::AdditionalDefense);
    // The copy starts at full health whatever the source has left: a source at 300 of 1000 gives a
    // copy with 1000. HealthMax must have been copied by then.
    Copy.Health = Copy.HealthMax;
}

/// The copy is driven as its maker is, but with the habits of its source.
void CopyControl(ACombatCharacter& Copy, const ACombatCharacter& Maker, const ACombatCharacter& Source) {
    // The maker's component supplies the class, the source the behaviours, and the new component
    // belongs to the copy.
    const auto MakeLike = [&](const UCombatComponent& Model) {
        UCombatComponent* Component = NewObject<UCombatComponent>(&Copy, Model.GetClass());
        Component->InitializeBehavior(Source.DefaultAIBehavior, Source.DefaultAISwapBehavior);
        return Component;
    };
    Copy.SetCombatComponent(MakeLike(*Maker.CombatComponent));
    // The auto-play component is optional on the maker; CombatComponent is not, and is needed on
    // the source as well for the swipe limits below.
    if (Maker.AutoPlayCombatComponent) Copy.SetAutoPlayCombatComponent(MakeLike(*Maker.AutoPlayCombatComponent));
    Copy.SetAutoPlay(Source.bAutoPlay);
    Copy.SetMaxConsecutiveSwipes(Source.CombatComponent->MaxConsecutiveSwipes);
    Copy.SetMaxNumberOfCombosAfterSwipe(Source.CombatComponent->MaxNumberOfCombosAfterSwipe);
    // Reads the side that BecomeReplacementOf has set, so that call must come first.
    if (!Copy.bIsPlayerCharacter) Copy.SpawnAIController();
}

}  // namespace

ACombatCharacter* ACombatCharacter::CreateReplacementCharacter(TSubclassOf<ACombatCharacter> CharacterBlueprint,
                                                               FName NewCharacterType) {
    ACombatGameMode* GameMode = GetCombatGameMode();
    if (!GameMode || !GetCharacterLibrary()) return nullptr;

    ACombatCharacter* Replacement = GameMode->SpawnReplacementCharacter(
        CharacterBlueprint, MakeReplacementDefinition(*this, NewCharacterType), bIsPlayerCharacter);
    if (Replacement) BecomeReplacementOf(*Replacement, *this);
    return Replacement;
}

ACombatCharacter* ACombatCharacter::CreateReplacementCharacterCopy(ACombatCharacter* CharacterToCopy) {
    ACombatGameMode* GameMode = GetCombatGameMode();
    if (!GameMode || !CharacterToCopy) return nullptr;
    ACombatCharacter* Copy = GetWorld()->SpawnActor<ACombatCharacter>(CharacterToCopy->GetClass());
    if (!Copy) return nullptr;

    Copy->CopyLooksFrom(*CharacterToCopy);
    Copy->CopyAttacksFrom(*CharacterToCopy);
    CopyStats(*Copy, *CharacterToCopy);
    BecomeReplacementOf(*Copy, *this);
    CopyControl(*Copy, *this, *CharacterToCopy);
    // Applies the default materials, gradient and props, so it waits until CopyLooksFrom has
    // brought them over.
    Copy->RestoreDefaultMaterial();

    // The stats already hold the buffs that its source started the fight with, so this is no InitializeForCombat.
    Copy->ScriptPostSpawnInitialization();
    // The component was made by CopyControl a few steps above.
    Copy->CombatComponent->OnInitializeForCombat();
    Copy->InitializeAttacks();
    Copy->ScriptInitializeForCombat();

    GameMode->RegisterReplacementCharacter(Copy);
    // Modifiers act on the copy's own values, so they come after CopyStats, which would overwrite
    // them.
    for (UFightModifierBase* Modifier : UPersistentGameData::Get().FightModifiers) {
        if (Modifier->IsCharacterAffected(Copy)) Modifier->ApplyToCharacter(Copy);
    }
    // The copy waits unseen until it is swapped in. Hiding it after its props exist makes them
    // hidden as well.
    Copy->SetHiddenWithProps(true);
    return Copy;
}

void ACombatCharacter::CopyLooksFrom(const ACombatCharacter& Source) {
    CharacterType = Source.CharacterType;
    BaseCharacterType = Source.BaseCharacterType;
    CharacterTier = Source.CharacterTier;
    VisualVariant = Source.VisualVariant;
    VisualTemplate = Source.VisualTemplate;
    // The mesh and VisualVariant have to be in place before the props below: SpawnAnimatedProp
    // loads assets for the variant and attaches a prop just when the body has a mesh.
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
        // Passing the source's prop name on lets GetAnimatedProp find the prop under the same name
        // on both fighters.
        if (Prop) Prop->CopyTo(SpawnAnimatedProp(Prop->GetClass(), Prop->PropName));
    }
}

// Goes through every stance and attack type and leaves empty slots empty. Each attack is
// duplicated with this fighter as its outer, so the two fighters do not share attack objects.
void ACombatCharacter::CopyAttacksFrom(const ACombatCharacter& Source) {
    for (size_t Stance = 0; Stance < Attacks.size(); ++Stance) {
        for (ECombatAttackType Type : EnumValues<ECombatAttackType>()) {
            const UCombatAttackBase* Original = Source.Attacks[Stance].Get(Type);
            if (Original) AddAttack(Stance, Type, DuplicateObject(Original, this));
        }
    }
}

// Returns false for null, for the fighter itself, or when the combat component refuses. The
// replacement fields are written after the component agrees, so a refusal leaves an earlier
// replacement in place.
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
