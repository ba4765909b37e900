#pragma once

#include "Object/Object.h"

/// A picture, held as SVG text and rasterised by the painter at the size it is shown. It is an .svg file under the
/// content root, or a Lua asset: `{ Class = "UTexture2D", Svg = "<svg ...>" }`. The text does not change once drawn.
class UTexture2D : public UObject {
    DECLARE_CLASS(UTexture2D, UObject)
public:
    /// The size that the document declares by its width and height, or else by its viewBox; zero if it has neither.
    FVector2D GetSize() const;
    /// Equal for equal documents: the key for a painter's cache.
    uint64 GetContentHash() const;

    FString Svg;

private:
    mutable std::optional<FVector2D> m_Size;
    mutable std::optional<uint64> m_ContentHash;
};
