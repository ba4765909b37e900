#pragma once

#include "Object/Object.h"

class UTexture2D;

/// The texts and picture of a league perk.
class UPerkDataAsset : public UDataAsset {
    DECLARE_CLASS(UPerkDataAsset, UDataAsset)
public:
    FText Title;
    FText Description;
    TAssetPtr<UTexture2D> PerkImg;
};
