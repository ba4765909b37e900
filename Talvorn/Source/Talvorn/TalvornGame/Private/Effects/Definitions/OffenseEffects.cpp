/*
 * Configures buffs that change damage, critical hits, stuns and armor piercing, and describes the
 * conditions they work under. Configure passes attack filters, health ranges and percent modes to
 * the buff, while GetArguments turns the same fields into a value and an "options" phrase.
 * Critical and stun chances can also be read as flat boosts, but only when no attack filter is
 * set. Damage texts can include the character's attack when a card is given.
 */
#include "Effects/Definitions/OffenseEffects.h"

#include "App/PersistentGameData.h"
#include "Core/Containers.h"

REFLECT(UCharacterEffectDefinition_DamageBoost) {
    FIELDS(AttackTypes, GameModes, OpponentHealthRange, OpponentDistance, ClassTypes);
}

UBuffComponent* UCharacterEffectDefinition_DamageBoost::ApplyToCharacter(
    int32 Level, ACombatCharacter* Fighter, const FGameModifierSourceDescription& Source) const {
    // An empty list allows every game mode. Otherwise the mode is checked once, when the effect is
    // applied, and a mismatch adds no buff, so callers have to accept a null result.
    if (!GameModes.empty() && !HasElement(GameModes, UPersistentGameData::Get().GetGameModeType())) return nullptr;
    return TBuffEffect::ApplyToCharacter(Level, Fighter, Source);
}

FText UCharacterEffectDefinition_DamageBoost::GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                                                        UCharacterCardData* InCharacterData) const {
    // Both amounts use the card's attack when there is one. If the raw value does not change
    // between levels, DescribeChange drops them and returns the new level's plain description.
    return DescribeChange(InCurrentLevel, InNewLevel, GetDamageText(InCurrentLevel, InCharacterData),
                          GetDamageText(InNewLevel, InCharacterData));
}

// The level is unused because only conditions and the percent mode are set here; none of them
// scales.
void UCharacterEffectDefinition_DamageBoost::Configure(UBuff_Damage& Buff, int32) const {
    Buff.SetIsPercentBased(bIsPercentBoost);
    Buff.AddSpecificAttackTypes(AttackTypes);
    Buff.OpponentHealthRange = OpponentHealthRange;
    Buff.OpponentDistance = OpponentDistance;
}

FFormatNamedArguments UCharacterEffectDefinition_DamageBoost::GetArguments(int32 Level,
                                                                           const UCharacterCardData* Card) const {
    // Distances at or below CombatEpsilon count as no distance condition and add no text.
    const FText Distance = OpponentDistance > CombatEpsilon ? GetEffectText("OpponentDistance") : FText();
    // Empty parts vanish in JoinConditions, so a boost with only an attack filter shows just that
    // phrase. The order of the list is the order in the sentence.
    return {{"val", GetDamageText(Level, Card)},
            {"options", JoinConditions({ForAttacks(AttackTypes), Distance, AgainstHealth(OpponentHealthRange),
                                        GetGameModesText(GameModes)})}};
}

REFLECT(UCharacterEffectDefinition_AttackAdvanced) {
    FIELDS(SelfHealthRange, bAgainstMaleCharacters, bAgainstFemaleCharacters);
}

void UCharacterEffectDefinition_AttackAdvanced::Configure(UBuff_Damage& Buff, int32) const {
    Buff.SetIsPercentBased(bIsPercentBoost);
    Buff.SetHealthPercentageRange(SelfHealthRange);
    // A restriction needs exactly one flag. With both set, or neither, both calls receive false
    // and the opponent's gender does not matter.
    Buff.SetOnlyAgainstMales(bAgainstMaleCharacters && !bAgainstFemaleCharacters);
    Buff.SetOnlyAgainstFemales(bAgainstFemaleCharacters && !bAgainstMaleCharacters);
}

FFormatNamedArguments UCharacterEffectDefinition_AttackAdvanced::GetArguments(int32 Level,
                                                                              const UCharacterCardData*) const {
    // Mirrors the rule in Configure: equal flags mean no gender phrase, and different flags name
    // the one that is set.
    const FText Gender = bAgainstMaleCharacters == bAgainstFemaleCharacters
                             ? FText()
                             : GetEffectText(bAgainstMaleCharacters ? "MaleOpponent" : "FemaleOpponent");
    return {{"val", GetStyledValue(Level)}, {"options", JoinConditions({GetHealthRangeText(SelfHealthRange), Gender})}};
}

FText UCharacterEffectDefinition_AttackAdvanced::GetTemplate() const {
    // With neither flag set the template is empty, so GetDescriptionText yields empty text
    // whatever the arguments hold.
    return bAgainstMaleCharacters || bAgainstFemaleCharacters ? Super::GetTemplate() : FText();
}

REFLECT(UCharacterEffectDefinition_ClassVClassDamage) {}

void UCharacterEffectDefinition_ClassVClassDamage::Configure(UBuff_ClassDamage& Buff, int32) const {
    Buff.SetIsPercentBased(bIsPercentBoost);
}

REFLECT(UCharacterEffectDefinition_DOTDamage) {
    FIELDS(OpponentHealthRange);
}

FText UCharacterEffectDefinition_DOTDamage::GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                                                      UCharacterCardData* InCharacterData) const {
    // Old and new damage are worked out in the same way as for the direct damage boost, including
    // the card's attack.
    return DescribeChange(InCurrentLevel, InNewLevel, GetDamageText(InCurrentLevel, InCharacterData),
                          GetDamageText(InNewLevel, InCharacterData));
}

void UCharacterEffectDefinition_DOTDamage::Configure(UBuff_DOTDamage& Buff, int32) const {
    Buff.SetIsPercentBased(bIsPercentBoost);
    Buff.OpponentHealthRange = OpponentHealthRange;
}

FFormatNamedArguments UCharacterEffectDefinition_DOTDamage::GetArguments(int32 Level,
                                                                         const UCharacterCardData* Card) const {
    // Health is the only condition here, so its text is used directly without JoinConditions; an
    // open range leaves "options" empty.
    return {{"val", GetDamageText(Level, Card)}, {"options", AgainstHealth(OpponentHealthRange)}};
}

REFLECT(UCharacterEffectDefinition_ArmorPierceChance) {
    FIELDS(AttackTypes);
}

void UCharacterEffectDefinition_ArmorPierceChance::Configure(UBuff_ArmorPierceChance& Buff, int32) const {
    Buff.AddSpecificAttackTypes(AttackTypes);
}

FFormatNamedArguments UCharacterEffectDefinition_ArmorPierceChance::GetArguments(int32 Level,
                                                                                 const UCharacterCardData*) const {
    // The filter given to the buff in Configure is also what the text names, so the two cannot
    // drift apart.
    return {{"val", GetStyledValue(Level)}, {"options", ForAttacks(AttackTypes)}};
}

REFLECT(UCharacterEffectDefinition_Unblockable) {}

REFLECT(UCharacterEffectDefinition_CritChanceAdvanced) {
    FIELDS(AttackTypes);
}

float UCharacterEffectDefinition_CritChanceAdvanced::GetFlatCritChanceBoost(int32 Level) const {
    // Counts only when the boost covers every attack. With a filter set this is 0, since a flat
    // number could not say which attacks it applies to.
    return AttackTypes.empty() ? GetValueAtLevel(Level) : 0.0f;
}

FText UCharacterEffectDefinition_CritChanceAdvanced::GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                                                               UCharacterCardData*) const {
    // Passes styled values, not damage texts, because a critical chance does not depend on the
    // card's attack.
    return DescribeChange(InCurrentLevel, InNewLevel, GetStyledValue(InCurrentLevel), GetStyledValue(InNewLevel));
}

void UCharacterEffectDefinition_CritChanceAdvanced::Configure(UBuff_CritChance& Buff, int32) const {
    Buff.AddSpecificAttackTypes(AttackTypes);
}

FFormatNamedArguments UCharacterEffectDefinition_CritChanceAdvanced::GetArguments(int32 Level,
                                                                                  const UCharacterCardData*) const {
    return {{"val", GetStyledValue(Level)}, {"options", ForAttacks(AttackTypes)}};
}

REFLECT(UCharacterEffectDefinition_CritDamage) {}

REFLECT(UCharacterEffectDefinition_StunChance) {
    FIELDS(AttackTypes);
}

float UCharacterEffectDefinition_StunChance::GetStunChanceBoost(int32 Level) const {
    // Two conditions must hold: the boost is flat and has no attack filter. A flat 0.1 without a
    // filter returns 0.1; the same value with a filter, or as a percent boost, returns 0.
    return !bIsPercentBoost && AttackTypes.empty() ? GetValueAtLevel(Level) : 0.0f;
}

void UCharacterEffectDefinition_StunChance::Configure(UBuff_StunChance& Buff, int32) const {
    // The buff is set to flat mode whatever bIsPercentBoost says.
    Buff.SetIsPercentBased(false);
    Buff.AddSpecificAttackTypes(AttackTypes);
}

FFormatNamedArguments UCharacterEffectDefinition_StunChance::GetArguments(int32 Level,
                                                                          const UCharacterCardData*) const {
    return {{"val", GetStyledValue(Level)}, {"options", ForAttacks(AttackTypes)}};
}

REFLECT(UCharacterEffectDefinition_DamageAllOnAttack) {
    FIELDS(PercentageDamageToOthers, PercentDamagePerLevelChange);
}

void UCharacterEffectDefinition_DamageAllOnAttack::Configure(UBuff_DamageAllOnAttack& Buff, int32 Level) const {
    // The share dealt to others scales from its own fields, and GetAmountText shows the same
    // result as a percentage: base 0.2 and step 0.05 give 0.3 at level 3.
    Buff.SetPercentageDamageToOthers(AtLevel(Level, PercentageDamageToOthers, PercentDamagePerLevelChange));
}

FText UCharacterEffectDefinition_DamageAllOnAttack::GetAmountText(int32 Level) const {
    return GetPercentText(AtLevel(Level, PercentageDamageToOthers, PercentDamagePerLevelChange));
}
