/*
 * Supplies the description values for effects that are mainly explained through text, several of
 * them passives of single characters. Most overrides here only decide which named arguments reach
 * the template. Passives with their own base and per-level fields turn these into a number through
 * AtLevel and then format it, so the current description and the level-up text share one
 * calculation. None of the code here touches a buff or a fighter.
 */
#include "Effects/Definitions/DescriptorEffects.h"

REFLECT(UCharacterEffectDefinition_JustADescriptor) {}

FText UCharacterEffectDefinition_JustADescriptor::GetDescriptionText(int32 InCurrentLevel,
                                                                     UCharacterCardData* InCharacterData) const {
    // With no text key there is no template to look up, so this deliberately steps past Super to
    // the general UCharacterEffectDefinition text.
    if (m_TextKey.IsNone()) return UCharacterEffectDefinition::GetDescriptionText(InCurrentLevel, InCharacterData);
    return Super::GetDescriptionText(InCurrentLevel, InCharacterData);
}

FText UCharacterEffectDefinition_JustADescriptor::GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                                                            UCharacterCardData* InCharacterData) const {
    // Without a key there is no "_LevelUp" entry either. The new level's description is shown
    // instead, and that call takes the keyless branch above.
    if (m_TextKey.IsNone()) return GetDescriptionText(InNewLevel, InCharacterData);
    return Super::GetLevelUpDescriptionText(InCurrentLevel, InNewLevel, InCharacterData);
}

REFLECT(UCharacterEffectDefinition_DisableAttacksHazard) {
    FIELDS(AttacksDisabled);
}

// The value is published as "time" rather than the default "val", so a template for this effect
// has to contain {time}.
FFormatNamedArguments UCharacterEffectDefinition_DisableAttacksHazard::GetArguments(int32 Level,
                                                                                    const UCharacterCardData*) const {
    return {{"time", GetStyledValue(Level)}};
}

REFLECT(UCharacterEffectDefinition_PowerDrain) {}
REFLECT(UCharacterEffectDefinition_StunDuration) {}

// Stun length is also exposed as "time"; the style set on the effect still decides how the number
// is formatted.
FFormatNamedArguments UCharacterEffectDefinition_StunDuration::GetArguments(int32 Level,
                                                                            const UCharacterCardData*) const {
    return {{"time", GetStyledValue(Level)}};
}

REFLECT(UCharacterEffectDefinition_VeyricBPassive) {}
REFLECT(UCharacterEffectDefinition_TarnexBPassive) {}
REFLECT(UCharacterEffectDefinition_PirouelAPassive) {}
REFLECT(UCharacterEffectDefinition_PirouelBPassive) {}
REFLECT(UCharacterEffectDefinition_AmaraelBPassive) {}
REFLECT(UCharacterEffectDefinition_PirouelSurprise) {}

REFLECT(UCharacterEffectDefinition_QuessaBPassive) {
    FIELDS(BaseHammerStunDuration, HammerStunDurationPerLevelChange, BaseLumvarPowerGift, LumvarPowerGiftPerLevelChange,
           BaseSwordCriticalDamage, SwordCriticalDamagePerLevelChange);
}

FText UCharacterEffectDefinition_QuessaBPassive::GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                                                           UCharacterCardData*) const {
    // Three values grow independently, so each needs its own old and new pair instead of the
    // single oldVal and newVal pair used elsewhere. Both halves of a pair come from the same
    // getter, which keeps their formatting alike.
    FFormatNamedArguments Arguments{
        {"oldTime", GetStunTime(InCurrentLevel)},     {"newTime", GetStunTime(InNewLevel)},
        {"oldPower", GetPowerGift(InCurrentLevel)},   {"newPower", GetPowerGift(InNewLevel)},
        {"oldDamage", GetCritDamage(InCurrentLevel)}, {"newDamage", GetCritDamage(InNewLevel)}};
    // This path formats the template itself, so the affected arguments have to be added here just
    // as GetDescriptionText does for the normal text.
    AddAffectedArguments(Arguments);
    return FText::Format(GetLevelUpTemplate(), Arguments);
}

FFormatNamedArguments UCharacterEffectDefinition_QuessaBPassive::GetArguments(int32 Level,
                                                                              const UCharacterCardData*) const {
    // These names differ from the level-up ones: the normal template reads {time}, {pwr} and
    // {val}, the level-up template {oldTime}, {newPower} and so on.
    return {{"time", GetStunTime(Level)}, {"pwr", GetPowerGift(Level)}, {"val", GetCritDamage(Level)}};
}

FText UCharacterEffectDefinition_QuessaBPassive::GetStunTime(int32 Level) const {
    // With a base of 3 and a change of 0.5 per level, level 3 shows 4. Level 0 shows 0, not the
    // base.
    return FText::AsNumber(AtLevel(Level, BaseHammerStunDuration, HammerStunDurationPerLevelChange));
}

FText UCharacterEffectDefinition_QuessaBPassive::GetPowerGift(int32 Level) const {
    return FText::AsNumber(AtLevel(Level, BaseLumvarPowerGift, LumvarPowerGiftPerLevelChange));
}

FText UCharacterEffectDefinition_QuessaBPassive::GetCritDamage(int32 Level) const {
    // Critical damage is the one value of the three shown as a percentage; stun time and power are
    // plain numbers.
    return GetPercentText(AtLevel(Level, BaseSwordCriticalDamage, SwordCriticalDamagePerLevelChange));
}

REFLECT(UCharacterEffectDefinition_BrakkusBPassive) {
    FIELDS(BaseDamagePercent, PerLevelDamageChange);
}

// The chance is formatted with FText::AsPercent here, not GetPercentText as in
// UChanceEffectDefinition, and the damage is named "dmgVal". No "options" argument is supplied, so
// a template cannot rely on one.
FFormatNamedArguments UCharacterEffectDefinition_BrakkusBPassive::GetArguments(int32 Level,
                                                                               const UCharacterCardData*) const {
    return {{"chance", FText::AsPercent(GetChance(Level))}, {"dmgVal", GetAmountText(Level)}};
}

FText UCharacterEffectDefinition_BrakkusBPassive::GetAmountText(int32 Level) const {
    return GetPercentText(AtLevel(Level, BaseDamagePercent, PerLevelDamageChange));
}

REFLECT(UCharacterEffectDefinition_GaunwickAPassive) {
    FIELDS(BaseStunDuration, PerLevelStunDurationChange);
}

// Uses the same chance formatting as the Brakkus passive, but the amount is a stun duration and is
// therefore named "time".
FFormatNamedArguments UCharacterEffectDefinition_GaunwickAPassive::GetArguments(int32 Level,
                                                                                const UCharacterCardData*) const {
    return {{"chance", FText::AsPercent(GetChance(Level))}, {"time", GetAmountText(Level)}};
}

FText UCharacterEffectDefinition_GaunwickAPassive::GetAmountText(int32 Level) const {
    // Durations are shown as plain numbers; any unit has to come from the template.
    return FText::AsNumber(AtLevel(Level, BaseStunDuration, PerLevelStunDurationChange));
}
