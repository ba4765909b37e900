/*
 * Turns level-scaled definition values into settings on buffs that block attacks, and into the
 * matching text. Configure hands the disabled attack types and a duration to the buff, while the
 * text methods compute the same duration again for display.
 */
#include "Effects/Definitions/DisablingEffects.h"

REFLECT(UCharacterEffectDefinition_DisableAttacks) {
    FIELDS(AttacksDisabled);
}

void UCharacterEffectDefinition_DisableAttacks::Configure(UBuff_DisableAttacks& Buff, int32 Level) const {
    Buff.AddAttacksToDisable(AttacksDisabled);
    // The duration is the effect's main value, the same number GetArguments shows as "time".
    Buff.SetDuration(GetValueAtLevel(Level));
}

FFormatNamedArguments UCharacterEffectDefinition_DisableAttacks::GetArguments(int32 Level,
                                                                              const UCharacterCardData*) const {
    return {{"time", GetStyledValue(Level)}};
}

REFLECT(UCharacterEffectDefinition_DisableBlock) {}
REFLECT(UCharacterEffectDefinition_DisableSwap) {}

REFLECT(UCharacterEffectDefinition_DisableSpecialsOnAttack) {
    FIELDS(DisableDuration, DurationPerLevelChange, SpecialsDisabled);
}

void UCharacterEffectDefinition_DisableSpecialsOnAttack::Configure(UBuff_DisableSpecialsOnAttack& Buff,
                                                                   int32 Level) const {
    // This duration has its own base and step, apart from the effect's main value, and
    // GetAmountText must use the same pair or the text would disagree with the buff.
    Buff.SetDisableDuration(AtLevel(Level, DisableDuration, DurationPerLevelChange));
    for (const ECombatAttackType Type : SpecialsDisabled) Buff.AddSpecialToDisable(Type);
}

FText UCharacterEffectDefinition_DisableSpecialsOnAttack::GetAmountText(int32 Level) const {
    return FText::AsNumber(AtLevel(Level, DisableDuration, DurationPerLevelChange));
}
