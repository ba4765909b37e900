/*
 * Configures and describes effects that add, drain or steal power or change the cost of specials.
 * Chance-type effects compute their amount with AtLevel both for the buff and for the text. Power
 * steal can instead read its amounts from a table, and the special cost text builds its own sign.
 */
#include "Effects/Definitions/PowerEffects.h"

REFLECT(UCharacterEffectDefinition_PowerGenRate) {}

REFLECT(UCharacterEffectDefinition_PowerGenChanceOnAttack) {
    FIELDS(PowerToAdd, PowerPerLevelChange, AttackTypes);
}

void UCharacterEffectDefinition_PowerGenChanceOnAttack::Configure(UBuff_PowerGenChanceOnAttack& Buff,
                                                                  int32 Level) const {
    // The amount is stored on the buff as a finished number, so the buff needs no knowledge of
    // levels.
    Buff.PowerToAdd = AtLevel(Level, PowerToAdd, PowerPerLevelChange);
    Buff.AddSpecificAttackTypes(AttackTypes);
}

FText UCharacterEffectDefinition_PowerGenChanceOnAttack::GetAmountText(int32 Level) const {
    return FText::AsNumber(AtLevel(Level, PowerToAdd, PowerPerLevelChange));
}

REFLECT(UCharacterEffectDefinition_PowerDrainBoostChance) {
    FIELDS(PowerDrainBoostPercentage, PowerDrainBoostPerLevelChange);
}

void UCharacterEffectDefinition_PowerDrainBoostChance::Configure(UBuff_PowerDrainBoostChance& Buff, int32 Level) const {
    // This is the size of the boost, not the chance of getting it; GetAmountText shows it as a
    // percentage.
    Buff.BoostPercentage = AtLevel(Level, PowerDrainBoostPercentage, PowerDrainBoostPerLevelChange);
}

FText UCharacterEffectDefinition_PowerDrainBoostChance::GetAmountText(int32 Level) const {
    return GetPercentText(AtLevel(Level, PowerDrainBoostPercentage, PowerDrainBoostPerLevelChange));
}

REFLECT(UCharacterEffectDefinition_PowerSteal) {
    FIELDS(SpecificPowerStolen, BasePowerStolen, PowerStolenPerLevelChange, OnSwapIn);
}

void UCharacterEffectDefinition_PowerSteal::Configure(UBuff_PowerSteal& Buff, int32 Level) const {
    Buff.PowerStolen = GetPowerStolen(Level);
    // The stolen amount is set before this return, so it is present with or without the swap-in
    // trigger.
    if (!OnSwapIn) return;
    Buff.SetTriggerOnSwapIn(true, 1.0f);
    Buff.SetNumberOfTriggerEvents(-1);
}

FText UCharacterEffectDefinition_PowerSteal::GetAmountText(int32 Level) const {
    return FText::AsNumber(GetPowerStolen(Level));
}

float UCharacterEffectDefinition_PowerSteal::GetPowerStolen(int32 Level) const {
    if (SpecificPowerStolen.empty()) return AtLevel(Level, BasePowerStolen, PowerStolenPerLevelChange);
    // A filled table replaces the linear formula. The level itself is the index, so entry 0
    // belongs to level 0, and out-of-range levels use the nearest end: with four entries, level 6
    // reads entry 3. The empty check above also keeps the upper bound from becoming -1.
    return SpecificPowerStolen[Clamp(Level, 0, static_cast<int32>(SpecificPowerStolen.size()) - 1)];
}

REFLECT(UCharacterEffectDefinition_SpecialCost) {}

FText UCharacterEffectDefinition_SpecialCost::GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                                                        UCharacterCardData*) const {
    // Both signed values are always shown, even when they are equal, since this does not go
    // through DescribeChange.
    return FText::Format(GetLevelUpTemplate(), FFormatNamedArguments{{"oldVal", GetSignedValue(InCurrentLevel)},
                                                                     {"newVal", GetSignedValue(InNewLevel)}});
}

FFormatNamedArguments UCharacterEffectDefinition_SpecialCost::GetArguments(int32 Level,
                                                                           const UCharacterCardData*) const {
    return {{"val", GetSignedValue(Level)}};
}

FText UCharacterEffectDefinition_SpecialCost::GetSignedValue(int32 Level) const {
    const float Value = GetValueAtLevel(Level);
    // The sign is written by the pattern, so the number is passed as an absolute value to avoid a
    // doubled minus: -20 becomes "-20" and 20 becomes "+20".
    return FText::Format(FText::FromString(Value > 0.0f ? "+{0}" : "-{0}"), std::abs(Value));
}
