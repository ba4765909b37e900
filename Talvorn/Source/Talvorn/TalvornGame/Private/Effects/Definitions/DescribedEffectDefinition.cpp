/*
 * Builds the player-facing text for effect definitions by filling named placeholders in a
 * localized template with values computed for a level. GetDescriptionText takes its values from
 * GetArguments, which subclasses override to rename or add placeholders, while level-up texts use
 * a second template and pair old values with new ones. The chance-based class follows the same
 * path but adds a probability beside its amount. An argument name set here has to match the
 * placeholder in the template.
 */
#include "Effects/Definitions/DescribedEffectDefinition.h"

#include "Catalogue/CharacterCardData.h"

REFLECT(UDescribedEffectDefinition) {
    ABSTRACT();
}

FText UDescribedEffectDefinition::GetDescriptionText(int32 InCurrentLevel, UCharacterCardData* InCharacterData) const {
    FFormatNamedArguments Arguments = GetArguments(InCurrentLevel, InCharacterData);
    AddAffectedArguments(Arguments);
    return FText::Format(GetTemplate(), Arguments);
}

FText UDescribedEffectDefinition::GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                                            UCharacterCardData*) const {
    // Without a value style there are no old and new numbers to compare, so the new level's plain
    // description stands in.
    if (m_Style == EEffectValueStyle::None) return GetDescriptionText(InNewLevel, nullptr);
    return BuildLevelUpText(GetLevelUpTemplate(), InCurrentLevel, InNewLevel);
}

FText UDescribedEffectDefinition::GetLevelUpTemplate() const {
    // The level-up template sits under the same key with a suffix, so key "Foo" needs a second
    // entry "Foo_LevelUp".
    return FormatNewLines(GetEffectText(FName(m_TextKey.ToString() + "_LevelUp")));
}

FFormatNamedArguments UDescribedEffectDefinition::GetArguments(int32 Level, const UCharacterCardData*) const {
    return {{"val", GetStyledValue(Level)}};
}

FText UDescribedEffectDefinition::GetStyledValue(int32 Level) const {
    switch (m_Style) {
        case EEffectValueStyle::Percent: return GetPercentText(GetValueAtLevel(Level));
        case EEffectValueStyle::WholePercent: return FText::AsPercent(GetValueAtLevel(Level));
        case EEffectValueStyle::Number: return FText::AsNumber(GetValueAtLevel(Level));
        default: return GetValueText(Level);
    }
}

FText UDescribedEffectDefinition::GetDamageText(int32 Level, const UCharacterCardData* Card) const {
    if (!Card) return GetValueText(Level);
    const float Value = GetValueAtLevel(Level);
    const auto Attack = static_cast<float>(Card->Attack);
    // A percent boost of 0.25 on 150 attack gives 37.5, shown as 37; a flat boost of 20 shows the
    // total, 170.
    return bIsPercentBoost ? FText::AsNumber(TruncToInt(Value * Attack)) : FText::AsNumber(Value + Attack);
}

FText UDescribedEffectDefinition::DescribeChange(int32 CurrentLevel, int32 NewLevel, const FText& OldValue,
                                                 const FText& NewValue) const {
    // Equal values at both levels would read as a change from X to X, so the plain description is
    // used, built without a card.
    if (GetValueAtLevel(CurrentLevel) == GetValueAtLevel(NewLevel)) return GetDescriptionText(NewLevel, nullptr);
    return FText::Format(GetLevelUpTemplate(), FFormatNamedArguments{{"oldVal", OldValue}, {"newVal", NewValue}});
}

float UDescribedEffectDefinition::AtLevel(int32 Level, float Base, float Step) {
    // Level 1 yields Base itself and levels below 1 yield 0: with Base 10 and Step 2, level 3
    // gives 14.
    return Level < 1 ? 0.0f : Base + static_cast<float>(Level - 1) * Step;
}

FText UDescribedEffectDefinition::ForAttacks(const FAttackTypeList& AttackTypes) {
    return GetAttackTypesText(AttackTypes, "ForAttacks", true);
}

FText UDescribedEffectDefinition::AgainstHealth(const FFloatRange& Range) {
    // An open range sets no condition and returns empty text, which JoinConditions then leaves
    // out.
    return Range.IsOpen() ? FText() : GetEffectText("OpponentHealth", {{"health", GetHealthRangeText(Range)}});
}

FText UDescribedEffectDefinition::JoinConditions(std::initializer_list<FText> Conditions) {
    FString Joined;
    for (const FText& Condition : Conditions) {
        // Skipping empty conditions avoids stray spaces: "", "A", "B" becomes "A B".
        if (!Condition.IsEmpty()) Joined += (Joined.empty() ? "" : " ") + Condition.ToString();
    }
    return FText::FromString(Joined);
}

REFLECT(UChanceEffectDefinition) {
    ABSTRACT();
}

FText UChanceEffectDefinition::GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                                         UCharacterCardData*) const {
    // Selects the placeholder pair: "time" gives oldTime and newTime, while other argument names
    // give oldVal and newVal.
    const FString Amount = m_AmountArgument == "time" ? "Time" : "Val";
    return FText::Format(
        GetLevelUpTemplate(),
        FFormatNamedArguments{{"chance", GetChanceUpgradeText(GetChance(InCurrentLevel), GetChance(InNewLevel))},
                              {"old" + Amount, GetAmountText(InCurrentLevel)},
                              {"new" + Amount, GetAmountText(InNewLevel)}});
}

FFormatNamedArguments UChanceEffectDefinition::GetArguments(int32 Level, const UCharacterCardData*) const {
    return {{"chance", GetPercentText(GetChance(Level))},
            {m_AmountArgument, GetAmountText(Level)},
            {"options", GetOptionsText()}};
}
