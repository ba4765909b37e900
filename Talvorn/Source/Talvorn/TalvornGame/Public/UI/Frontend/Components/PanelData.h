#pragma once

#include "GameEnums.h"
#include "Object/Object.h"

class UCharacterCardData;
class UGearCardData;
class UItemData;
class UMaterialInstanceDynamic;
class UTimeBasedCurrencyPackData;
class UXPCardData;

// The view-models of slots, list entries and panels that are no items themselves.

class UGearSlotData : public UObject {
    DECLARE_CLASS(UGearSlotData, UObject)
public:
    EGearSlotType SlotType = EGearSlotType::Head;
    /// Null for an empty slot.
    TObjectPtr<UGearCardData> gearCardData;
};

/// One line of a chest's possible contents.
class UPossibleItemData : public UObject {
    DECLARE_CLASS(UPossibleItemData, UObject)
public:
    FText Text;
    /// The slots highlighted beside the line.
    std::vector<EGearSlotType> GearSlots;
};

class UXPConsumableEntryData : public UObject {
    DECLARE_CLASS(UXPConsumableEntryData, UObject)
public:
    int32 XPAmount = 0;
    TObjectPtr<UXPCardData> XPCardData;
};

/// One reward of a time-based currency pack, for the daily login menu.
class UTimeBasedCurrencyPackRewardAndData : public UObject {
    DECLARE_CLASS(UTimeBasedCurrencyPackRewardAndData, UObject)
public:
    TObjectPtr<UItemData> Reward;
    TObjectPtr<UTimeBasedCurrencyPackData> CurrencyPackData;
};

/// The experience that one character gained in a fight.
class UMatchResultsCharacterWidgetData : public UObject {
    DECLARE_CLASS(UMatchResultsCharacterWidgetData, UObject)
public:
    TObjectPtr<UCharacterCardData> CardData;
    int32 PreMatchLevel = 0;
    int32 PostMatchLevel = 0;
    int32 PreMatchXP = 0;
    int32 PostMatchXP = 0;
    int32 EarnedXP = 0;
    int32 PreMatchLevelXPCap = 0;
    int32 PostMatchLevelXPCap = 0;
    float PercentXP = 0.0f;
};

/// What the reward menu says about a character that was won.
class URewardMenuCharacterInfoPanelData : public UObject {
    DECLARE_CLASS(URewardMenuCharacterInfoPanelData, UObject)
public:
    FName CharacterName;
    FText BaseNameText;
    FText VariantNameText;
    FText ClassNameText;
    FText TierText;
    ECharacterCardTiers CharacterTier = ECharacterCardTiers::Silver;
    int32 ThreatValue = 0;
    FText SummaryText;
    int32 StarRating = 0;
    /// The tier's class material, with the class image as its "Icon".
    TObjectPtr<UMaterialInstanceDynamic> ClassIconMaterial;
    int32 ShardsToUnlock = 0;
    int32 Shards = 0;
    int32 ShardsToNextStar = 0;
    bool bShowShardReward = false;
};
