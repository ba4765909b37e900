#pragma once

#include "Effects/CharacterEffectDefinition.h"
#include "Effects/EffectTexts.h"

using FAttackTypeList = std::vector<ECombatAttackType>;

/// How a description shows an effect's value.
enum class EEffectValueStyle {
    /// A percentage or a number, as bIsPercentBoost says.
    AsFlagged,
    Percent,
    WholePercent,
    Number,
    /// The effect is the same at every level.
    None,
};

/// An effect that is described by the rows "X" and "X_LevelUp" of the table CharacterEffectDefinitions.
class UDescribedEffectDefinition : public UCharacterEffectDefinition {
    DECLARE_CLASS(UDescribedEffectDefinition, UCharacterEffectDefinition)
public:
    explicit UDescribedEffectDefinition(FName InTextKey = {}, ECharacterEffectIcon Icon = ECharacterEffectIcon::None,
                                        EEffectValueStyle InStyle = EEffectValueStyle::AsFlagged)
        : m_TextKey(InTextKey), m_Style(InStyle) {
        IconType = Icon;
    }

    FText GetDescriptionText(int32 InCurrentLevel, UCharacterCardData* InCharacterData) const override;
    FText GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel, UCharacterCardData*) const override;

protected:
    virtual FText GetTemplate() const { return GetEffectText(m_TextKey); }
    FText GetLevelUpTemplate() const;
    /// The base gives "val".
    virtual FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const;
    FText GetStyledValue(int32 Level) const;
    /// The value as the damage that it comes to for the card, if there is one.
    FText GetDamageText(int32 Level, const UCharacterCardData* Card) const;
    /// The level-up text with these two values; a value that does not change gives the plain description instead.
    FText DescribeChange(int32 CurrentLevel, int32 NewLevel, const FText& OldValue, const FText& NewValue) const;

    /// An effect's second number, which always grows in even steps.
    static float AtLevel(int32 Level, float Base, float Step);
    static FText ForAttacks(const FAttackTypeList& AttackTypes);
    static FText AgainstHealth(const FFloatRange& Range);
    /// Those that are not empty, with a space between them.
    static FText JoinConditions(std::initializer_list<FText> Conditions);

    FName m_TextKey;

private:
    EEffectValueStyle m_Style;
};

/// An effect that has a chance and an amount.
class UChanceEffectDefinition : public UDescribedEffectDefinition {
    DECLARE_CLASS(UChanceEffectDefinition, UDescribedEffectDefinition)
public:
    /// AmountArgument is what the description calls the amount.
    explicit UChanceEffectDefinition(FName InTextKey = {}, ECharacterEffectIcon Icon = ECharacterEffectIcon::None,
                                     FString AmountArgument = "val")
        : Super(InTextKey, Icon), m_AmountArgument(std::move(AmountArgument)) {}

    FText GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel, UCharacterCardData*) const override;

protected:
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
    // The value is one of these two, and a subclass supplies the other.
    virtual float GetChance(int32 Level) const { return GetValueAtLevel(Level); }
    virtual FText GetAmountText(int32 Level) const { return GetValueText(Level); }
    virtual FText GetOptionsText() const { return {}; }

private:
    FString m_AmountArgument;
};

/// An effect that gives each affected fighter one buff.
template <class TBuff, class TBase = UDescribedEffectDefinition>
class TBuffEffect : public TBase {
public:
    using TBase::TBase;

    UBuffComponent* ApplyToCharacter(int32 Level, ACombatCharacter* Fighter,
                                     const FGameModifierSourceDescription& Source) const override {
        TBuff* Buff = TBase::template AddBuffWithSource<TBuff>(Fighter, Source);
        if (!Buff) return nullptr;
        Buff->SetBuffValue(this->GetValueAtLevel(Level));
        Configure(*Buff, Level);
        return Buff;
    }

protected:
    /// Whatever the buff needs besides the value.
    virtual void Configure(TBuff& /*Buff*/, int32 /*Level*/) const {}
};
