/*
 * Lists, for reflection, the fields of the data assets that describe chests, special offers,
 * currency packs, gear and skills; there is no other logic, and each name must be a member of its
 * type.
 */
#include "UI/Frontend/Components/ItemDataAssets.h"

REFLECT(UChestDataAsset) {
    FIELDS(Title, Description, BulkPurchaseTagDescription, Image, DisplaySize, ChestVisualData, ChestOpeningData);
}

REFLECT(USpecialOfferDataAsset) {
    FIELDS(HeaderTxt, HeaderVisual, TitleLine1, TitleLine2, Description, Image, RewardImage, PromotionalTileTitle,
           PromotionalTileImage, AssociatedCharacter, ChestVisualData, ChestOpeningData);
}

REFLECT(UCurrencyPackDataAsset) {
    FIELDS(TitleLine1, TitleLine2, PackImg, DisplaySize, Callout);
}

REFLECT(UGearDataAsset) {
    FIELDS(Title, Image, EliteImage);
}

REFLECT(USkillAssetLegend) {
    FIELDS(IconTexture, TitleTxt, DescriptionTxt);
}
