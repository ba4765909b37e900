/*
 * These definitions turn a level into a stat boost or a reward, and into the text that tells the
 * player of it. The basic boost serves every stat with one class: StatToBoost selects the stat,
 * and the getters for attack, health, defense and the chances all go through the private helpers
 * Flat and Percent. The tag-in variant inherits that machinery but adds a duration and reports no
 * permanent boost. The reward effects at the end have no stat at all and differ mainly in how much
 * they override.
 */
#pragma once

#include "Effects/Buffs/StatBuffs.h"
#include "Effects/Definitions/DescribedEffectDefinition.h"

// The effects that raise a stat, or a reward.

class UCharacterEffectDefinition_BasicStatBoost : public TBuffEffect<UBuff_StatBoost> {
    DECLARE_CLASS(UCharacterEffectDefinition_BasicStatBoost, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_BasicStatBoost() : TBuffEffect("BasicStatBoost", ECharacterEffectIcon::None) {}
    /// Every stat but health and attack is a fraction.
    bool IsPercentValue() const override { return bIsPercentBoost || StatToBoost >= EBoostableStat::Defense; }
    // The constructor passes the icon None because the stat is not known at that point; the icon
    // is worked out on request instead.
    ECharacterEffectIcon GetIconType() const override;
    FText GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel, UCharacterCardData*) const override;

    // Truncation drops the fraction towards zero, so a boost of 12.9 counts as 12. Only flat
    // attack and flat health are whole numbers.
    int32 GetFlatAttackBoost(int32 Level) const override { return TruncToInt(Flat(EStat::Attack, Level)); }
    float GetPercentAttackBoost(int32 Level) const override { return Percent(EStat::Attack, Level); }
    int32 GetFlatHealthBoost(int32 Level) const override { return TruncToInt(Flat(EStat::Health, Level)); }
    float GetPercentHealthBoost(int32 Level) const override { return Percent(EStat::Health, Level); }
    // Stays a float because a chance is a fraction: truncated as attack is, 0.15 would become 0.
    float GetFlatCritChanceBoost(int32 Level) const override { return Flat(EStat::CriticalHitChance, Level); }
    float GetPercentCritChanceBoost(int32 Level) const override { return Percent(EStat::CriticalHitChance, Level); }
    float GetFlatFastAttackChanceBoost(int32 Level) const override { return Flat(EStat::FastAttackChance, Level); }
    float GetPercentFastAttackChanceBoost(int32 Level) const override {
        return Percent(EStat::FastAttackChance, Level);
    }
    float GetFlatLethalChanceBoost(int32 Level) const override { return Flat(EStat::LethalAttackChance, Level); }
    float GetPercentLethalChanceBoost(int32 Level) const override { return Percent(EStat::LethalAttackChance, Level); }
    float GetFlatDefenseBoost(int32 Level) const override { return Flat(EStat::Defense, Level); }
    float GetPercentDefenseBoost(int32 Level) const override { return Percent(EStat::Defense, Level); }

    // IsPercentValue compares this by its place in the enum. A stat listed before Defense shows as
    // a plain number unless bIsPercentBoost is set, while Defense and those after it show as
    // percentages, so reordering EBoostableStat changes the texts.
    EBoostableStat StatToBoost = EBoostableStat::Invalid;

protected:
    void Configure(UBuff_StatBoost& Buff, int32 Level) const override;
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
    /// What the card shows of the boost.
    virtual float GetPermanentBoost(int32 Level) const { return GetValueAtLevel(Level); }

private:
    using EStat = EBoostableStat;

    // The caller names the stat it asks about, which lets this helper and Percent serve every
    // getter above.
    float Flat(EBoostableStat Stat, int32 Level) const;
    float Percent(EBoostableStat Stat, int32 Level) const;
    FText GetStatValueText(int32 Level) const;
};

/// Raises a stat other than health and attack for a while after each tag-in.
class UCharacterEffectDefinition_StatBoostOnTagIn : public UCharacterEffectDefinition_BasicStatBoost {
    DECLARE_CLASS(UCharacterEffectDefinition_StatBoostOnTagIn, UCharacterEffectDefinition_BasicStatBoost)
public:
    // Runs after the base constructor and replaces its key "BasicStatBoost". It has to be an
    // assignment, since an inherited member cannot be set in the initializer list.
    UCharacterEffectDefinition_StatBoostOnTagIn() { m_TextKey = "StatBoostOnTagIn"; }
    UBuffComponent* ApplyToCharacter(int32 Level, ACombatCharacter* Fighter,
                                     const FGameModifierSourceDescription& Source) const override;
    // Overridden once more because a level can change the duration as well as the value.
    FText GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel, UCharacterCardData*) const override;

    float BaseDuration = 0.0f;
    float DurationPerLevelChange = 0.0f;

protected:
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData* Card) const override;
    // Zero because the boost comes and goes with the tag-ins; the card must not count it as
    // lasting. The value itself is still available from GetValueAtLevel.
    float GetPermanentBoost(int32) const override { return 0.0f; }

private:
    // The full length at this level, not the time left on a running boost.
    float GetDuration(int32 Level) const { return AtLevel(Level, BaseDuration, DurationPerLevelChange); }
};

class UCharacterEffectDefinition_XP : public TBuffEffect<UBuff_XP> {
    DECLARE_CLASS(UCharacterEffectDefinition_XP, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_XP() : TBuffEffect("XP", ECharacterEffectIcon::XP) {}

protected:
    void Configure(UBuff_XP& Buff, int32) const override;
};

// Leaves Configure to the base and overrides only the arguments of the text.
class UCharacterEffectDefinition_GearRewardChance : public TBuffEffect<UBuff_GearRewardChance> {
    DECLARE_CLASS(UCharacterEffectDefinition_GearRewardChance, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_GearRewardChance()
        : TBuffEffect("GearRewardChance", ECharacterEffectIcon::GearReward, EEffectValueStyle::Percent) {}

protected:
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
};

// Derives from the described effect directly and names no buff type, so this class contributes
// only a text key and an icon.
class UCharacterEffectDefinition_RemoteCreditRewards : public UDescribedEffectDefinition {
    DECLARE_CLASS(UCharacterEffectDefinition_RemoteCreditRewards, UDescribedEffectDefinition)
public:
    // Super can be initialized here because the declared parent is also the direct base. The
    // classes built on TBuffEffect have to name the template instead.
    UCharacterEffectDefinition_RemoteCreditRewards() : Super("RemoteCredits", ECharacterEffectIcon::RemoteCredits) {}
};
