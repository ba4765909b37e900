/*
 * Puts buffs on a fighter that block attacks, blocking or swapping, and describes them. Each
 * effect goes through TBuffEffect::ApplyToCharacter, which sets the value first and calls
 * Configure second. What the value means differs: it can be a duration, a chance, or a number that
 * the text leaves out.
 */
#pragma once

#include "Effects/Buffs/OnHitBuffs.h"
#include "Effects/Definitions/DescribedEffectDefinition.h"
#include "Effects/DisablingBuffs.h"

// The effects that take an ability away.

/// The value is the seconds for which they stay disabled.
class UCharacterEffectDefinition_DisableAttacks : public TBuffEffect<UBuff_DisableAttacks> {
    DECLARE_CLASS(UCharacterEffectDefinition_DisableAttacks, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_DisableAttacks()
        : TBuffEffect("DisableAttacks", ECharacterEffectIcon::Disarm, EEffectValueStyle::Number) {}

    FAttackTypeList AttacksDisabled;

protected:
    // The value already gives the buff its duration; the list of attacks is what remains to be
    // passed on.
    void Configure(UBuff_DisableAttacks& Buff, int32 Level) const override;
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
    FText GetTemplate() const override { return GetAttackTypesText(AttacksDisabled, m_TextKey, true); }
};

class UCharacterEffectDefinition_DisableBlock : public TBuffEffect<UBuff_DisableBlock> {
    DECLARE_CLASS(UCharacterEffectDefinition_DisableBlock, UDescribedEffectDefinition)
public:
    // Needs no Configure, since having the buff is the whole effect. The None style keeps the
    // value out of the text.
    UCharacterEffectDefinition_DisableBlock()
        : TBuffEffect("DisableBlock", ECharacterEffectIcon::DisableBlock, EEffectValueStyle::None) {}
};

class UCharacterEffectDefinition_DisableSwap : public TBuffEffect<UBuff_DisableSwap> {
    DECLARE_CLASS(UCharacterEffectDefinition_DisableSwap, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_DisableSwap()
        : TBuffEffect("DisableSwap", ECharacterEffectIcon::DisableSwap, EEffectValueStyle::None) {}
};

class UCharacterEffectDefinition_DisableSpecialsOnAttack
    : public TBuffEffect<UBuff_DisableSpecialsOnAttack, UChanceEffectDefinition> {
    DECLARE_CLASS(UCharacterEffectDefinition_DisableSpecialsOnAttack, UChanceEffectDefinition)
public:
    UCharacterEffectDefinition_DisableSpecialsOnAttack()
        : TBuffEffect("DisableSpecialsOnAttack", ECharacterEffectIcon::Disarm, "time") {}

    // The value is the chance here, unlike in DisableAttacks, where it is the time. The duration
    // therefore has its own base and step, and reaches the buff through Configure.
    float DisableDuration = 0.0f;
    float DurationPerLevelChange = 0.0f;
    FAttackTypeList SpecialsDisabled;

protected:
    void Configure(UBuff_DisableSpecialsOnAttack& Buff, int32 Level) const override;
    FText GetAmountText(int32 Level) const override;
    FText GetTemplate() const override { return GetAttackTypesText(SpecialsDisabled, m_TextKey, true); }
};
