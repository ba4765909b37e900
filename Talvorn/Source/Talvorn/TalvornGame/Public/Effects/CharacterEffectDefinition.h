#pragma once

#include "Combat/CombatTypes.h"
#include "Effects/EffectTypes.h"
#include "GameEnums.h"

class UBuffComponent;
class UCharacterCardData;

/// One effect of a passive, a talent, a piece of gear or a gear set. It holds no state, so all fighters share it.
class UCharacterEffectDefinition : public UObject {
    DECLARE_CLASS(UCharacterEffectDefinition, UObject)
public:
    void PostInitProperties() override;

    /// 0 below level 1. A level past the end of SpecificPerLevelChange gives its last entry.
    float GetValueAtLevel(int32 Level) const;
    virtual bool IsPercentValue() const { return bIsPercentBoost; }

    // ---- In a fight

    /// The fighters who receive the effect when Owner brings it into the fight.
    FFighterList GatherAffectedCharacters(ACombatCharacter* Owner) const;
    void ApplyToAffected(ACombatCharacter* Owner, int32 Level, const FGameModifierSourceDescription& Source) const;
    /// Returns the buff that it made, if any.
    virtual UBuffComponent* ApplyToCharacter(int32 /*Level*/, ACombatCharacter* /*Fighter*/,
                                             const FGameModifierSourceDescription& /*Source*/) const {
        return nullptr;
    }

    // ---- In the menus. The card may be null.

    virtual FText GetDescriptionText(int32 InCurrentLevel, UCharacterCardData* InCharacterData) const;
    virtual FText GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                            UCharacterCardData* InCharacterData) const;
    virtual ECharacterEffectIcon GetIconType() const { return IconType; }

    // What the effect adds to a card's stats at a level. A percent boost is a fraction.
    virtual int32 GetFlatAttackBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPercentAttackBoost(int32 /*Level*/) const { return 0; }
    virtual int32 GetFlatHealthBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPercentHealthBoost(int32 /*Level*/) const { return 0; }
    virtual float GetFlatCritChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPercentCritChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetCritDamageBoost(int32 /*Level*/) const { return 0; }
    virtual float GetFlatFastAttackChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPercentFastAttackChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetFlatLethalChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPercentLethalChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetFlatDefenseBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPercentDefenseBoost(int32 /*Level*/) const { return 0; }
    virtual float GetStunChanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetStunResistanceBoost(int32 /*Level*/) const { return 0; }
    virtual float GetPowerGenRateBoost(int32 /*Level*/) const { return 0; }

    FName EffectName;
    FName EffectClassName;
    /// The value is a fraction rather than an amount.
    bool bIsPercentBoost = false;
    /// The value at level 1, and what each further level adds.
    float BaseEffect = 0.0f;
    float PerLevelChange = 0.0f;
    /// When not empty, the value at each level from 1 on, in place of the two above.
    std::vector<float> SpecificPerLevelChange;
    ECharacterEffectIcon IconType = ECharacterEffectIcon::None;
    ECharacterEffectAffects WhoIsAffected = ECharacterEffectAffects::Self;
    /// Empty stands for every class.
    std::vector<ECharacterCardClasses> ClassesAffected;

protected:
    /// Null for a class that is no buff, and for a fighter who is down.
    static UBuffComponent* AddBuffWithSource(ACombatCharacter* Fighter, TSubclassOf<UBuffComponent> BuffClass,
                                             const FGameModifierSourceDescription& Source);
    template <class T>
    static T* AddBuffWithSource(ACombatCharacter* Fighter, const FGameModifierSourceDescription& Source) {
        return static_cast<T*>(AddBuffWithSource(Fighter, T::StaticClass(), Source));
    }

    /// Adds "team", and "class" when the effect is for some classes only.
    virtual void AddAffectedArguments(FFormatNamedArguments& Arguments) const;
    /// A percentage or a plain number, as bIsPercentBoost says.
    FText GetValueText(int32 Level) const;
    /// Fills in "oldVal" and "newVal"; a value that does not change gives the plain description instead.
    FText BuildLevelUpText(const FText& Template, int32 CurrentLevel, int32 NewLevel) const;
};
