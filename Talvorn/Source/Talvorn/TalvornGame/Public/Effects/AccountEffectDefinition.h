/*
 * Describes account-wide effects as a small class family that holds values and declares no
 * calculation of its own. The base carries the numbers and the name that every kind shares, and
 * some subclasses add fields that narrow an effect, such as game modes, a currency or a reward
 * rate. What an effect acts on is told by its class together with those fields, so neither is
 * enough alone.
 */
#pragma once

#include "GameEnums.h"
#include "Object/Object.h"

// Invalid is what the fields of both enums start as, so an effect whose data sets nothing can be
// told from one set to PerMatch or Gear.
DECLARE_ENUM(EResourceRewardRate, Invalid, PerMatch, Daily);
DECLARE_ENUM(ERerollableType, Invalid, Gear, Talent);

/// An effect on a whole account, such as a league perk. These are data only: the server applies them.
class UAccountEffectDefinition : public UObject {
    DECLARE_CLASS(UAccountEffectDefinition, UObject)
public:
    void PostInitProperties() override;
    /// The data that holds an effect belongs to no world, so this is the one being played.
    UWorld* GetWorld() const override;

    bool bIsPercentBoost = true;
    float BaseEffect = 0.0f;
    float PerLevelChange = 0.0f;
    /// By default the name of the class.
    FName EffectName;
};

// Adds no fields: the class itself is what sets this effect apart, and renaming it also changes
// the default EffectName.
class UAccountEffectDefinition_EnergyRegen : public UAccountEffectDefinition {
    DECLARE_CLASS(UAccountEffectDefinition_EnergyRegen, UAccountEffectDefinition)
};

class UAccountEffectDefinition_EnergyMax : public UAccountEffectDefinition {
    DECLARE_CLASS(UAccountEffectDefinition_EnergyMax, UAccountEffectDefinition)
};

class UAccountEffectDefinition_GearFeed : public UAccountEffectDefinition {
    DECLARE_CLASS(UAccountEffectDefinition_GearFeed, UAccountEffectDefinition)
};

class UAccountEffectDefinition_Currency : public UAccountEffectDefinition {
    DECLARE_CLASS(UAccountEffectDefinition_Currency, UAccountEffectDefinition)
public:
    std::vector<EGameModeType> EffectedGameModes;
    ECurrencyType Currency = ECurrencyType::Invalid;
    EResourceRewardRate RewardRate = EResourceRewardRate::Invalid;
};

class UAccountEffectDefinition_XP : public UAccountEffectDefinition {
    DECLARE_CLASS(UAccountEffectDefinition_XP, UAccountEffectDefinition)
public:
    std::vector<EGameModeType> EffectedGameModes;
    bool bEffectsConsumables = false;
};

class UAccountEffectDefinition_RerollEffectiveness : public UAccountEffectDefinition {
    DECLARE_CLASS(UAccountEffectDefinition_RerollEffectiveness, UAccountEffectDefinition)
public:
    ERerollableType RerollType = ERerollableType::Invalid;
};

class UAccountEffectDefinition_RandomInboxLoot : public UAccountEffectDefinition {
    DECLARE_CLASS(UAccountEffectDefinition_RandomInboxLoot, UAccountEffectDefinition)
public:
    // Uses the same enum as the currency effect, so a rate added there becomes a possible value
    // here too.
    EResourceRewardRate RewardRate = EResourceRewardRate::Invalid;
};

class UAccountEffectDefinition_Shards : public UAccountEffectDefinition {
    DECLARE_CLASS(UAccountEffectDefinition_Shards, UAccountEffectDefinition)
public:
    std::vector<EGameModeType> EffectedGameModes;
};
