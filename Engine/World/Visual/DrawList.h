#pragma once

#include "Core/CoreTypes.h"
#include "Core/Math.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

class UTexture2D;

/// A corner of a triangle, in pixels.
struct FDrawVertex {
    float X = 0;
    float Y = 0;
    std::array<uint8, 4> Color{};
    float U = 0;
    float V = 0;
};

std::array<uint8, 4> PackColor(const FLinearColor& Color);
/// Drains Amount (0 to 1) of the colour, keeping its brightness.
FLinearColor Desaturate(const FLinearColor& Color, float Amount);

/// What triangles are painted with, besides the colours of their corners.
struct FDrawStyle {
    bool bAtlas = false;
    const UTexture2D* Picture = nullptr;
    bool bAdditive = false;

    bool operator==(const FDrawStyle&) const = default;
};

/// Triangles to paint in order, three vertices each.
struct FDrawList {
    struct FBatch {
        FDrawStyle Style;
        size_t First = 0;
        size_t Count = 0;
        /// Nothing is painted from this row of pixels down: what follows hides it.
        std::optional<int32> Bottom;
    };

    void Append(const FDrawStyle& Style, std::span<const FDrawVertex> Triangles);
    /// A batch of its own, painted only above that row.
    void AppendAbove(int32 Bottom, const FDrawStyle& Style, std::span<const FDrawVertex> Triangles);

    std::vector<FDrawVertex> Vertices;
    std::vector<FBatch> Batches;
};

/// Appends the part of a triangle that lies within (0, 0) to Size.
void AppendClippedTriangle(std::vector<FDrawVertex>& Out, FVector2D Size, const FDrawVertex& A, const FDrawVertex& B,
                           const FDrawVertex& C);
