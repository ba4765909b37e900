/*
 * Plain data holders for how chests, special offers, currency packs, gear and skills look on
 * screen. None has methods: a widget or view-model reads the fields directly. Texts are stored in
 * the asset itself, while pictures and chest visuals are TAssetPtr soft references, so loading one
 * of these assets does not load what it points to. A reader has to resolve each reference and cope
 * with null when it is unset or not loaded.
 */
#pragma once

#include "Catalogue/ItemData.h"

// Declarations are enough, as these types appear only as TAssetPtr arguments.
class UCharacterVisualTemplate;
class UStoreChestOpeningData;
class UStoreChestVisualData;
class UTexture2D;

// The texts and pictures of items. The game data names these assets by path.

DECLARE_ENUM(EChestSize, Medium, Large);
DECLARE_ENUM(ESpecialOfferHeaderType, Normal, HighlyValuable);
DECLARE_ENUM(ECurrencyPackCalloutType, None, BestDeal, MostPopular);

class UChestDataAsset : public UDataAsset {
    DECLARE_CLASS(UChestDataAsset, UDataAsset)
public:
    FText Title;
    FText Description;
    FText BulkPurchaseTagDescription;
    TAssetPtr<UTexture2D> Image;
    EChestSize DisplaySize = EChestSize::Medium;
    TAssetPtr<UStoreChestVisualData> ChestVisualData;
    TAssetPtr<UStoreChestOpeningData> ChestOpeningData;
};

class USpecialOfferDataAsset : public UDataAsset {
    DECLARE_CLASS(USpecialOfferDataAsset, UDataAsset)
public:
    FText HeaderTxt;
    ESpecialOfferHeaderType HeaderVisual = ESpecialOfferHeaderType::Normal;
    FText TitleLine1;
    FText TitleLine2;
    FText Description;
    TAssetPtr<UTexture2D> Image;
    TAssetPtr<UTexture2D> RewardImage;
    FText PromotionalTileTitle;
    TAssetPtr<UTexture2D> PromotionalTileImage;
    TAssetPtr<UCharacterVisualTemplate> AssociatedCharacter;
    // The same pair of references as in UChestDataAsset, so an offer can carry chest visuals
    // without naming a chest asset.
    TAssetPtr<UStoreChestVisualData> ChestVisualData;
    TAssetPtr<UStoreChestOpeningData> ChestOpeningData;
};

class UCurrencyPackDataAsset : public UDataAsset {
    DECLARE_CLASS(UCurrencyPackDataAsset, UDataAsset)
public:
    FText TitleLine1;
    FText TitleLine2;
    TAssetPtr<UTexture2D> PackImg;
    // Typed EStoreItemSize, not the EChestSize of chests, so the two sizes are not
    // interchangeable.
    EStoreItemSize DisplaySize = EStoreItemSize::Medium;
    ECurrencyPackCalloutType Callout = ECurrencyPackCalloutType::None;
};

class UGearDataAsset : public UDataAsset {
    DECLARE_CLASS(UGearDataAsset, UDataAsset)
public:
    FText Title;
    TAssetPtr<UTexture2D> Image;
    /// Shown at the maximum gear level.
    TAssetPtr<UTexture2D> EliteImage;
};

class USkillAssetLegend : public UDataAsset {
    DECLARE_CLASS(USkillAssetLegend, UDataAsset)
public:
    TAssetPtr<UTexture2D> IconTexture;
    FText TitleTxt;
    FText DescriptionTxt;
};
