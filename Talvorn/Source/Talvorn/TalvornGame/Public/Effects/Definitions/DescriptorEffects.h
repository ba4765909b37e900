/*
 * Supplies the icons, texts and level-dependent numbers of effects that add no buff of their own:
 * no class here derives from TBuffEffect or overrides ApplyToCharacter. A constructor picks the
 * text key, the icon and the value style, and the inherited methods build the description from
 * them. An effect overrides GetArguments, GetTemplate or the text methods themselves when it has
 * more than one number, a list of attacks or fixed wording.
 */
#pragma once

#include "Effects/Definitions/DescribedEffectDefinition.h"

// The effects that are only described here. What they do in a fight is in a fighter's script, or in a hazard.

/// By itself it has no text of its own.
class UCharacterEffectDefinition_JustADescriptor : public UDescribedEffectDefinition {
    // The inherited constructors let a subclass pass its key, icon and style up through Super,
    // which is its direct base there. Subclasses also inherit both text overrides, so these have
    // to serve a definition with a key as well as a bare one.
    DECLARE_CLASS(UCharacterEffectDefinition_JustADescriptor, UDescribedEffectDefinition)
public:
    using UDescribedEffectDefinition::UDescribedEffectDefinition;

    FText GetDescriptionText(int32 InCurrentLevel, UCharacterCardData* InCharacterData) const override;
    FText GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                    UCharacterCardData* InCharacterData) const override;
};

class UCharacterEffectDefinition_DisableAttacksHazard : public UCharacterEffectDefinition_JustADescriptor {
    DECLARE_CLASS(UCharacterEffectDefinition_DisableAttacksHazard, UCharacterEffectDefinition_JustADescriptor)
public:
    UCharacterEffectDefinition_DisableAttacksHazard()
        : Super("DisableAttacksHazard", ECharacterEffectIcon::Disarm, EEffectValueStyle::Number) {}

    FAttackTypeList AttacksDisabled;

protected:
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
    // The list takes part in choosing the wording, not just in filling it in. DisableAttacks makes
    // the same call with its own key, so the hazard and the buff effect are worded by the same
    // rules.
    FText GetTemplate() const override { return GetAttackTypesText(AttacksDisabled, m_TextKey, true); }
};

class UCharacterEffectDefinition_PowerDrain : public UCharacterEffectDefinition_JustADescriptor {
    DECLARE_CLASS(UCharacterEffectDefinition_PowerDrain, UCharacterEffectDefinition_JustADescriptor)
public:
    UCharacterEffectDefinition_PowerDrain()
        : Super("PowerDrain", ECharacterEffectIcon::PowerDrain, EEffectValueStyle::Number) {}
};

class UCharacterEffectDefinition_StunDuration : public UCharacterEffectDefinition_JustADescriptor {
    DECLARE_CLASS(UCharacterEffectDefinition_StunDuration, UCharacterEffectDefinition_JustADescriptor)
public:
    UCharacterEffectDefinition_StunDuration()
        : Super("StunDuration", ECharacterEffectIcon::Stun, EEffectValueStyle::Number) {}

protected:
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
};

// ---- The characters' passives

class UCharacterEffectDefinition_VeyricBPassive : public UDescribedEffectDefinition {
    // The value is the one number of this passive and of the four after it, so the inherited
    // methods describe it in full. The default style, AsFlagged, would make the display depend on
    // bIsPercentBoost.
    DECLARE_CLASS(UCharacterEffectDefinition_VeyricBPassive, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_VeyricBPassive()
        : Super("VeyricBPassive", ECharacterEffectIcon::Damage, EEffectValueStyle::WholePercent) {}
};

class UCharacterEffectDefinition_TarnexBPassive : public UDescribedEffectDefinition {
    DECLARE_CLASS(UCharacterEffectDefinition_TarnexBPassive, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_TarnexBPassive()
        : Super("TarnexBPassive", ECharacterEffectIcon::Health, EEffectValueStyle::WholePercent) {}
};

class UCharacterEffectDefinition_PirouelAPassive : public UDescribedEffectDefinition {
    DECLARE_CLASS(UCharacterEffectDefinition_PirouelAPassive, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_PirouelAPassive()
        : Super("PirouelAPassive", ECharacterEffectIcon::CharacterPassive2, EEffectValueStyle::WholePercent) {}
};

class UCharacterEffectDefinition_PirouelBPassive : public UDescribedEffectDefinition {
    DECLARE_CLASS(UCharacterEffectDefinition_PirouelBPassive, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_PirouelBPassive()
        : Super("PirouelBPassive", ECharacterEffectIcon::StealOpponent, EEffectValueStyle::WholePercent) {}
};

class UCharacterEffectDefinition_AmaraelBPassive : public UDescribedEffectDefinition {
    DECLARE_CLASS(UCharacterEffectDefinition_AmaraelBPassive, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_AmaraelBPassive()
        : Super("AmaraelBPassive", ECharacterEffectIcon::CharacterPassive1, EEffectValueStyle::WholePercent) {}
};

class UCharacterEffectDefinition_PirouelSurprise : public UDescribedEffectDefinition {
    DECLARE_CLASS(UCharacterEffectDefinition_PirouelSurprise, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_PirouelSurprise() : Super("PirouelSurprise", ECharacterEffectIcon::Surprise) {}
    // Returns the template without going through GetArguments, so neither the level nor the card
    // plays a part. A named argument added to the row would stay unfilled here.
    FText GetDescriptionText(int32, UCharacterCardData*) const override { return GetTemplate(); }
    FText GetLevelUpDescriptionText(int32, int32, UCharacterCardData*) const override { return GetLevelUpTemplate(); }
};

class UCharacterEffectDefinition_QuessaBPassive : public UDescribedEffectDefinition {
    DECLARE_CLASS(UCharacterEffectDefinition_QuessaBPassive, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_QuessaBPassive() : Super("QuessaBPassive", ECharacterEffectIcon::Surprise) {}
    // DescribeChange compares one old value with one new one, while this passive has three
    // numbers, each with its own step. A level-up may change some of them and leave the others as
    // they were.
    FText GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel, UCharacterCardData*) const override;

    float BaseHammerStunDuration = 0.0f;
    float HammerStunDurationPerLevelChange = 0.0f;
    float BaseLumvarPowerGift = 0.0f;
    float LumvarPowerGiftPerLevelChange = 0.0f;
    float BaseSwordCriticalDamage = 0.0f;
    float SwordCriticalDamagePerLevelChange = 0.0f;

protected:
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;

private:
    // These helpers take the level as a parameter, so one helper can give both the old and the new
    // figure of a level-up.
    FText GetStunTime(int32 Level) const;
    FText GetPowerGift(int32 Level) const;
    FText GetCritDamage(int32 Level) const;
};

class UCharacterEffectDefinition_BrakkusBPassive : public UChanceEffectDefinition {
    DECLARE_CLASS(UCharacterEffectDefinition_BrakkusBPassive, UChanceEffectDefinition)
public:
    UCharacterEffectDefinition_BrakkusBPassive()
        : Super("BrakkusBPassive", ECharacterEffectIcon::DisableSwap, "dmgVal") {}

    // Starts at 2.0, where the other base numbers here start at 0. With the step left at 0, an
    // untouched definition stays at 2.0 for every level.
    float BaseDamagePercent = 2.0f;
    float PerLevelDamageChange = 0.0f;

protected:
    // m_AmountArgument is private to UChanceEffectDefinition, so the amount gets its name "dmgVal"
    // through Super::GetArguments. An override without that call would have to repeat the name.
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
    FText GetAmountText(int32 Level) const override;
};

class UCharacterEffectDefinition_GaunwickAPassive : public UChanceEffectDefinition {
    DECLARE_CLASS(UCharacterEffectDefinition_GaunwickAPassive, UChanceEffectDefinition)
public:
    UCharacterEffectDefinition_GaunwickAPassive() : Super("GaunwickAPassive", ECharacterEffectIcon::Stun, "time") {}

    // GetChance is not overridden, so the value is the chance, and this duration is the amount
    // that the text calls "time".
    float BaseStunDuration = 0.0f;
    float PerLevelStunDurationChange = 0.0f;

protected:
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
    FText GetAmountText(int32 Level) const override;
};
