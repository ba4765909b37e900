/*
 * Puts buffs on a fighter that strengthen its hits, and describes them.
 * TBuffEffect::ApplyToCharacter sets the value and then calls Configure, which passes on
 * conditions such as attack types or health ranges; the texts name these through GetArguments.
 * Some effects also answer a question about their boost from the level alone, without a fighter or
 * a buff, so one value feeds the fight, the text and those answers.
 */
#pragma once

#include "Effects/Buffs/OffenseBuffs.h"
#include "Effects/Buffs/OnHitBuffs.h"
#include "Effects/Definitions/DescribedEffectDefinition.h"

// The effects that strengthen a fighter's hits. An empty list of attack types stands for all.

class UCharacterEffectDefinition_DamageBoost : public TBuffEffect<UBuff_Damage> {
    DECLARE_CLASS(UCharacterEffectDefinition_DamageBoost, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_DamageBoost() : TBuffEffect("DamageBoost", ECharacterEffectIcon::Damage) {}
    // Takes the place of the template's method, so adding the buff, setting the value and calling
    // Configure happen here just as far as this override sees to them. The template's version has
    // to be called as TBuffEffect::ApplyToCharacter, because Super names the class above it. A
    // caller has to allow for a null result, which the template returns when no buff was added.
    UBuffComponent* ApplyToCharacter(int32 Level, ACombatCharacter* Fighter,
                                     const FGameModifierSourceDescription& Source) const override;
    FText GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                    UCharacterCardData* InCharacterData) const override;

    // These conditions are fields because ApplyToCharacter receives just a level, a fighter and a
    // source. They have to be filled in before the effect is applied or described.
    FAttackTypeList AttackTypes;
    std::vector<EGameModeType> GameModes;
    FFloatRange OpponentHealthRange;
    float OpponentDistance = 0.0f;
    std::vector<FName> ClassTypes;

protected:
    void Configure(UBuff_Damage& Buff, int32) const override;
    // GetDamageText can turn the value into the damage that it comes to for a card. There may be
    // no card, so the text has to work without one.
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData* Card) const override;
};

class UCharacterEffectDefinition_AttackAdvanced : public TBuffEffect<UBuff_Damage> {
    DECLARE_CLASS(UCharacterEffectDefinition_AttackAdvanced, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_AttackAdvanced() : TBuffEffect("AttackAdvanced", ECharacterEffectIcon::Attack) {}

    FFloatRange SelfHealthRange;
    // Both flags start true, so an untouched definition leaves out neither group. Clearing one
    // narrows the effect, and GetTemplate is overridden so that the wording itself can follow.
    bool bAgainstMaleCharacters = true;
    bool bAgainstFemaleCharacters = true;

protected:
    void Configure(UBuff_Damage& Buff, int32) const override;
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
    FText GetTemplate() const override;
};

class UCharacterEffectDefinition_ClassVClassDamage : public TBuffEffect<UBuff_ClassDamage> {
    DECLARE_CLASS(UCharacterEffectDefinition_ClassVClassDamage, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_ClassVClassDamage() : TBuffEffect("ClassDamage", ECharacterEffectIcon::Damage) {}

protected:
    // UBuff_ClassDamage gets its value beforehand. GetArguments is not overridden, so what is set
    // here does not reach the description by itself.
    void Configure(UBuff_ClassDamage& Buff, int32) const override;
};

class UCharacterEffectDefinition_DOTDamage : public TBuffEffect<UBuff_DOTDamage> {
    DECLARE_CLASS(UCharacterEffectDefinition_DOTDamage, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_DOTDamage() : TBuffEffect("DOTDamage", ECharacterEffectIcon::DOT) {}
    FText GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                    UCharacterCardData* InCharacterData) const override;

    // Has to reach the buff through Configure and the reader through GetArguments; a change to one
    // of them alone would make the text and the fight disagree.
    FFloatRange OpponentHealthRange;

protected:
    void Configure(UBuff_DOTDamage& Buff, int32) const override;
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData* Card) const override;
};

class UCharacterEffectDefinition_ArmorPierceChance : public TBuffEffect<UBuff_ArmorPierceChance> {
    DECLARE_CLASS(UCharacterEffectDefinition_ArmorPierceChance, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_ArmorPierceChance()
        : TBuffEffect("APChance", ECharacterEffectIcon::ArmorPierce, EEffectValueStyle::Percent) {}

    FAttackTypeList AttackTypes;

protected:
    void Configure(UBuff_ArmorPierceChance& Buff, int32) const override;
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
};

class UCharacterEffectDefinition_Unblockable : public TBuffEffect<UBuff_Unblockable> {
    DECLARE_CLASS(UCharacterEffectDefinition_Unblockable, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_Unblockable()
        : TBuffEffect("Unblockable", ECharacterEffectIcon::Unblockable, EEffectValueStyle::Percent) {}
};

class UCharacterEffectDefinition_CritChanceAdvanced : public TBuffEffect<UBuff_CritChance> {
    DECLARE_CLASS(UCharacterEffectDefinition_CritChanceAdvanced, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_CritChanceAdvanced()
        : TBuffEffect("CritAdvanced", ECharacterEffectIcon::CriticalHit, EEffectValueStyle::Percent) {}
    // Asked with a level and no fighter, so it cannot see which buffs are active and has to answer
    // from the definition's own fields.
    float GetFlatCritChanceBoost(int32 Level) const override;
    FText GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel, UCharacterCardData*) const override;

    FAttackTypeList AttackTypes;

protected:
    void Configure(UBuff_CritChance& Buff, int32) const override;
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
};

class UCharacterEffectDefinition_CritDamage : public TBuffEffect<UBuff_CritDamageMultiplier> {
    DECLARE_CLASS(UCharacterEffectDefinition_CritDamage, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_CritDamage()
        : TBuffEffect("CritDamage", ECharacterEffectIcon::CriticalHit, EEffectValueStyle::Percent) {}
    // With a value of 0.25 this gives 0.25 when bIsPercentBoost is set and 0 when it is not. The
    // flag affects this answer alone: ApplyToCharacter hands the buff the value either way, and
    // the Percent style shows it as a percentage either way.
    float GetCritDamageBoost(int32 Level) const override { return bIsPercentBoost ? GetValueAtLevel(Level) : 0.0f; }
};

class UCharacterEffectDefinition_StunChance : public TBuffEffect<UBuff_StunChance> {
    DECLARE_CLASS(UCharacterEffectDefinition_StunChance, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_StunChance()
        : TBuffEffect("StunChance", ECharacterEffectIcon::Stun, EEffectValueStyle::Percent) {}
    float GetStunChanceBoost(int32 Level) const override;

    // Matters in three places: for the buff, for the description and for GetStunChanceBoost, whose
    // caller passes no attack type.
    FAttackTypeList AttackTypes;

protected:
    void Configure(UBuff_StunChance& Buff, int32) const override;
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
};

class UCharacterEffectDefinition_DamageAllOnAttack
    : public TBuffEffect<UBuff_DamageAllOnAttack, UChanceEffectDefinition> {
    DECLARE_CLASS(UCharacterEffectDefinition_DamageAllOnAttack, UChanceEffectDefinition)
public:
    UCharacterEffectDefinition_DamageAllOnAttack()
        : TBuffEffect("DamageAllOnAttack", ECharacterEffectIcon::Damage, "dmgVal") {}

    // The share dealt to the others, with its own base and step, because the value is already the
    // chance. The text calls it "dmgVal", the name given in the constructor, so a template row has
    // to use that name.
    float PercentageDamageToOthers = 0.0f;
    float PercentDamagePerLevelChange = 0.0f;

protected:
    void Configure(UBuff_DamageAllOnAttack& Buff, int32 Level) const override;
    FText GetAmountText(int32 Level) const override;
};
