/*
 * Scales the texture's size by the region's: half the width of a 200 by 100 texture measures 100
 * by 100.
 */
#include "UI/Sprite.h"

REFLECT(USprite) {
    FIELDS(Texture, Start, Size);
    FUNCTIONS(GetAtlasTexture, GetSourceSize);
}

FVector2D USprite::GetSourceSize() const {
    const UTexture2D* Atlas = GetAtlasTexture();
    if (!Atlas) return {0, 0};
    const FVector2D Surface = Atlas->GetSize();
    return {Surface.X * Size.X, Surface.Y * Size.Y};
}
