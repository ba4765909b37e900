#pragma once

#include "Catalogue/Rewards.h"

class UChestDataAsset;
class UCurrencyPackDataAsset;
class UGearDataAsset;
class UCharacterEffectDefinition;
class USpecialOfferDataAsset;
class UStoreItemData;

// What item widgets show. A builder fills a fresh view-model for each request, and widgets only read it.
// An amount or quantity of -1 means that none is shown.

DECLARE_ENUM(EStoreItemSize, Medium, Large);

/// The base of everything that can sit in an item widget.
class UItemData : public UObject {
    DECLARE_CLASS(UItemData, UObject)
public:
    /// What the item is called where it is bought: empty unless a kind says.
    virtual FText GetDisplayText() const { return {}; }

    /// The character's or gear's key; for a store item the name of its asset.
    FName Name;

    // Only set for store items.
    FName UniqueKey;
    /// The end of the running purchase cooldown, on the server clock; zero when the item can be bought now.
    FDateTime NextAvailablePurchaseTime;
    TObjectPtr<UStoreItemData> StoreItemData;
};

/// Shards of one character.
class UCharacterShardData : public UItemData {
    DECLARE_CLASS(UCharacterShardData, UItemData)
public:
    /// The character's name.
    FText GetDisplayText() const override;

    FName CharacterName;
    /// The name of the character's EBaseCharacterType value.
    FName BaseCharacterName;
    ECharacterCardTiers CharacterTier = ECharacterCardTiers::Silver;
    int32 Quantity = 0;

    /// Also shows the player's own shards; the widget then fills the two counts below.
    bool bShowInventoryAmt = false;
    int32 CurInventoryAmt = 0;
    /// -1 when there is no next star.
    int32 ShardAmtToNextStar = 0;
};

class UCurrencyCardData : public UItemData {
    DECLARE_CLASS(UCurrencyCardData, UItemData)
public:
    FCurrencyReward CurrencyInfo;
};

struct FCurrencyPackReward {
    DECLARE_STRUCT(FCurrencyPackReward)
    ECurrencyType CurrencyType = ECurrencyType::Invalid;
    int32 Amount = 0;
    bool bUseSpecialPromotionAmount = false;
    int32 SpecialPromotionAmount = 0;
};

/// A currency pack for sale.
class UCurrencyPackData : public UItemData {
    DECLARE_CLASS(UCurrencyPackData, UItemData)
public:
    /// The first line of its asset's title.
    FText GetDisplayText() const override;

    FCurrencyPackReward CurrencyReward;
    EStoreItemSize ItemSize = EStoreItemSize::Medium;
    TAssetPtr<UCurrencyPackDataAsset> DataAssetRef;
};

/// A currency pack that pays every day for a number of days.
class UTimeBasedCurrencyPackData : public UCurrencyPackData {
    DECLARE_CLASS(UTimeBasedCurrencyPackData, UCurrencyPackData)
public:
    int32 TotalDurationInDays = 0;
    FTimespan TimeRemaining;
};

/// One kind of experience consumable.
class UXPCardData : public UItemData {
    DECLARE_CLASS(UXPCardData, UItemData)
public:
    /// The class that the consumable favours.
    ECharacterCardClasses CharacterClass = ECharacterCardClasses::Agility;
    EXPCurrencyAmount AmountType = EXPCurrencyAmount::ExtraSmall;
    /// What one consumable grants.
    int32 XPAmount = 0;
    bool bShowQuantity = false;
    int32 Quantity = 0;
};

/// Account experience.
class UPlayerXPCardData : public UItemData {
    DECLARE_CLASS(UPlayerXPCardData, UItemData)
public:
    int32 Amount = 0;
};

/// One piece of gear; Name is the key of its definition.
class UGearCardData : public UItemData {
    DECLARE_CLASS(UGearCardData, UItemData)
public:
    /// The name of the character that it is made for.
    FText GetDisplayText() const override;

    FName GUID;
    EGearRarity Rarity = EGearRarity::Common;
    EGearSlotType SlotType = EGearSlotType::Head;
    /// The character that the gear belongs to.
    FName CharacterName;
    int32 Level = 0;
    int32 Points = 0;
    bool bNew = false;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> coreEffects;
    /// In the order of the record; null where the game data has no effect of the recorded name.
    std::vector<TObjectPtr<UCharacterEffectDefinition>> randomEffects;
    TAssetPtr<UGearDataAsset> DataAssetRef;
};

/// A chest, for sale or as a reward.
class UChestData : public UItemData {
    DECLARE_CLASS(UChestData, UItemData)
public:
    /// Its asset's title.
    FText GetDisplayText() const override;

    TAssetPtr<UChestDataAsset> DataAssetRef;
    FName LootTableName;
};

class USpecialOfferData : public UItemData {
    DECLARE_CLASS(USpecialOfferData, UItemData)
public:
    /// The first line of its asset's title.
    FText GetDisplayText() const override;

    TAssetPtr<USpecialOfferDataAsset> DataAssetRef;
    FName LootTableName;
    /// On the server clock.
    FDateTime ExpirationTime;
};

/// An entry of the experience menu's list.
class UXPConsumableContainerData : public UItemData {
    DECLARE_CLASS(UXPConsumableContainerData, UItemData)
public:
    TObjectPtr<UXPCardData> cardData;
    /// Toggled by the entry widget.
    bool IsSelected = false;
};

/// An entry of the gear roster.
class UGearRosterContainerData : public UItemData {
    DECLARE_CLASS(UGearRosterContainerData, UItemData)
public:
    TObjectPtr<UGearCardData> cardData;
    /// Ticked for feeding; toggled by the entry widget.
    bool IsSelected = false;
    bool ShowEffects = false;
};
