#pragma once

#include "GameEnums.h"
#include "Object/Object.h"
#include "OrvexBaseObjectData.h"

class UCharacterEffectDefinition;

/// The definition of a piece of gear. Every piece belongs to one character.
class UGearBaseStats : public UObject {
    DECLARE_CLASS(UGearBaseStats, UObject)
public:
    FName uniqueKey;
    FName characterName;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> coreEffects;
    EGearSlotType gearSlot = EGearSlotType::Head;
    EGearRarity rarity = EGearRarity::Common;
    /// Path of the piece's UGearDataAsset.
    FStringAssetReference UIData = "/Game/UI/Assets/Gear/DefaultGear_Data.DefaultGear_Data";
};

/// The points from each gear level to the next, by rarity.
struct FGearPointsData {
    DECLARE_STRUCT(FGearPointsData)
    std::array<int32, 60> Common{};
    std::array<int32, 60> Rare{};
    std::array<int32, 60> Epic{};
    std::array<int32, 60> Legendary{};
};

struct FModMaterialChanceData {
    DECLARE_STRUCT(FModMaterialChanceData)
    std::array<float, 60> Common{};
    std::array<float, 60> Rare{};
    std::array<float, 60> Epic{};
    std::array<float, 60> Legendary{};
};

/// The effects that gear can roll, by rarity.
struct FRandomGearEffects {
    DECLARE_STRUCT(FRandomGearEffects)
    std::vector<TObjectPtr<UCharacterEffectDefinition>> Common;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> Rare;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> Epic;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> Legendary;
};

/// The tuning of gear levels, feeding, breakdown and rerolls.
struct FGearData {
    DECLARE_STRUCT(FGearData)
    int32 MaxGearLevel = 60;
    FGearPointsData GearPointsNeededToLevelUp;
    float IdenticalGearFeedMultiplier = 2.0f;
    FModMaterialChanceData ChanceForModMaterial;
    float ExcessGearPointConversionFactor = 10.0f;
    float GearBreakdownCostBaseline = 100.0f;
    std::array<int32, 4> RerollCost{};
    FRandomGearEffects RandomGearEffects;
    std::vector<int32> LevelsWhereRandomEffectsAreAdded = {20, 40, 50};
};

struct FAIGearRecord {
    DECLARE_STRUCT(FAIGearRecord)
    FName gearName;
    std::vector<FName> randomEffectNames;
    int32 level = 0;
};

struct FAIGearSetData {
    DECLARE_STRUCT(FAIGearSetData)
    std::array<FAIGearRecord, 5> slots{};
};

/// The gear that an opponent of a battle wears.
struct FAIGearSet : FOrvexBaseObjectData {
    DECLARE_STRUCT(FAIGearSet, FOrvexBaseObjectData)
    FAIGearSetData data;
};
