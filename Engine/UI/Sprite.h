#pragma once

#include "UI/Texture.h"

/// A part of a picture: the texture and the region of it, as start and size in texture coordinates (0 to 1).
/// `{ Class = "USprite", Texture = "/Game/UI/Art/Sheet", Start = { 0, 0 }, Size = { 0.5, 1 } }`
class USprite : public UObject {
    DECLARE_CLASS(USprite, UObject)
public:
    UTexture2D* GetAtlasTexture() const { return Texture.LoadSynchronous(); }
    FVector2D GetStartUV() const { return Start; }
    FVector2D GetSizeUV() const { return Size; }
    /// The region's size in the texture's own units; zero without a texture.
    FVector2D GetSourceSize() const;

    TAssetPtr<UTexture2D> Texture;
    FVector2D Start{0, 0};
    FVector2D Size{1, 1};
};
