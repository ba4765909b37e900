/*
 * Provides the common part of character effects: the strength at a given level, the fighters
 * affected and the pieces of the description. ApplyToAffected gathers the targets and hands them
 * one by one to ApplyToCharacter, where a concrete effect does its work. The text helpers take
 * their numbers from the same GetValueAtLevel.
 */
#include "Effects/CharacterEffectDefinition.h"

#include "Catalogue/CharacterCardData.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Containers.h"
#include "Effects/BuffComponent.h"
#include "Effects/EffectTexts.h"

REFLECT(UCharacterEffectDefinition) {
    ABSTRACT();
    FIELDS(EffectName, EffectClassName, bIsPercentBoost, BaseEffect, PerLevelChange, SpecificPerLevelChange, IconType,
           WhoIsAffected, ClassesAffected);
    FUNCTIONS(GetDescriptionText, GetLevelUpDescriptionText, GetIconType);
}

void UCharacterEffectDefinition::PostInitProperties() {
    Super::PostInitProperties();
    EffectClassName = GetClass()->GetFName();
}

float UCharacterEffectDefinition::GetValueAtLevel(int32 Level) const {
    // Levels count from 1, and anything lower has no effect.
    if (Level < 1) return 0.0f;
    // Level 1 gives BaseEffect unchanged: with a base of 10 and a change of 2, level 4 gives 10 +
    // 3 * 2 = 16.
    if (SpecificPerLevelChange.empty()) return BaseEffect + float(Level - 1) * PerLevelChange;
    // A filled table replaces the formula entirely, BaseEffect included. Levels beyond its end use
    // the last entry: with {5, 8, 12}, level 2 gives 8 and level 7 gives 12.
    return ValueAt(SpecificPerLevelChange, Level - 1, SpecificPerLevelChange.back());
}

// ---- In a fight

FFighterList UCharacterEffectDefinition::GatherAffectedCharacters(ACombatCharacter* Owner) const {
    const ACombatGameMode* Fight = Owner ? Owner->GetCombatGameMode() : nullptr;
    // Without an owner or a fight the list is empty, so ApplyToAffected does nothing.
    if (!Fight) return {};

    FFighterList Affected;
    switch (WhoIsAffected) {
        case ECharacterEffectAffects::Self: Affected = {Owner}; break;
        case ECharacterEffectAffects::MyTeam: Affected = Fight->GetTeamList(Owner->IsPlayerCharacter()); break;
        case ECharacterEffectAffects::Enemy: Affected = {Owner->GetEnemyCharacter()}; break;
        case ECharacterEffectAffects::EnemyTeam: Affected = Fight->GetTeamList(!Owner->IsPlayerCharacter()); break;
    }
    // The enemy may be null, so empty entries are dropped here and callers can dereference what
    // remains. The null test has to stay in front of the class test, which reads the fighter. An
    // empty ClassesAffected accepts any class.
    std::erase_if(Affected, [&](const ACombatCharacter* Fighter) {
        return !Fighter || (!ClassesAffected.empty() && !HasElement(ClassesAffected, Fighter->CharacterClass));
    });
    return Affected;
}

void UCharacterEffectDefinition::ApplyToAffected(ACombatCharacter* Owner, int32 Level,
                                                 const FGameModifierSourceDescription& Source) const {
    for (ACombatCharacter* Fighter : GatherAffectedCharacters(Owner)) ApplyToCharacter(Level, Fighter, Source);
}

UBuffComponent* UCharacterEffectDefinition::AddBuffWithSource(ACombatCharacter* Fighter,
                                                              TSubclassOf<UBuffComponent> BuffClass,
                                                              const FGameModifierSourceDescription& Source) {
    // Without a buff class the result is null, so callers must check it before configuring the
    // buff. Fighter itself must not be null.
    return BuffClass ? Fighter->AddBuff(BuffClass, Source) : nullptr;
}

// ---- Descriptions

FText UCharacterEffectDefinition::GetDescriptionText(int32, UCharacterCardData*) const {
    return FText::FromString("TO BE IMPLEMENTED");
}

FText UCharacterEffectDefinition::GetLevelUpDescriptionText(int32, int32 InNewLevel,
                                                            UCharacterCardData* InCharacterData) const {
    return UCharacterEffectDefinition::GetDescriptionText(InNewLevel, InCharacterData);
}

void UCharacterEffectDefinition::AddAffectedArguments(FFormatNamedArguments& Arguments) const {
    switch (WhoIsAffected) {
        // The argument is set to empty text rather than left out, so a template that names it
        // still finds a value.
        case ECharacterEffectAffects::Self: Arguments["team"] = FText(); break;
        case ECharacterEffectAffects::MyTeam: Arguments["team"] = GetEffectText("Team"); break;
        case ECharacterEffectAffects::Enemy: Arguments["team"] = GetEffectText("Opponent"); break;
        case ECharacterEffectAffects::EnemyTeam: Arguments["team"] = GetEffectText("OpposingTeam"); break;
    }
    if (!ClassesAffected.empty()) Arguments["class"] = FText();
}

FText UCharacterEffectDefinition::GetValueText(int32 Level) const {
    const float Value = GetValueAtLevel(Level);
    return bIsPercentBoost ? GetPercentText(Value) : FText::AsNumber(Value);
}

FText UCharacterEffectDefinition::BuildLevelUpText(const FText& Template, int32 CurrentLevel, int32 NewLevel) const {
    // Two levels can have the same value, for instance beyond the end of the table, and an
    // old-to-new line would then show no change. The description is asked for without card data,
    // so overrides must cope with a null pointer.
    if (GetValueAtLevel(CurrentLevel) == GetValueAtLevel(NewLevel)) return GetDescriptionText(NewLevel, nullptr);
    return FText::Format(
        Template, FFormatNamedArguments{{"oldVal", GetValueText(CurrentLevel)}, {"newVal", GetValueText(NewLevel)}});
}
