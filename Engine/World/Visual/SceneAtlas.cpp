/*
 * Computes the shading texture pixel by pixel and maps points of its cells to texture coordinates.
 * Paint and Locate are inverses of each other: both count cells row by row, turn Y upward and
 * shrink a cell by UsedPart, so a change to one must be made in the other.
 */
#include "World/Visual/SceneAtlas.h"

#include "World/Visual/DrawList.h"

#include <algorithm>
#include <cmath>

static_assert(static_cast<int32>(EAtlasCell::White) < FSceneAtlas::Columns, "IsOpaqueAt counts on the first row");

namespace {

/// The part of a cell's width that is used; the rest keeps filtering from reaching the neighbours.
constexpr float UsedPart = 0.96f;

/// Rises smoothly from 0 to 1 while Value passes Edge.
float Step(float Value, float Edge, float Softness) {
    // The ramp runs from Edge - Softness to Edge + Softness. With an edge of 0.5 and a softness of
    // 0.25, 0.25 gives 0, 0.5 gives 0.5 and 0.75 gives 1.
    const float Alpha = std::clamp((Value - Edge) / (2 * Softness) + 0.5f, 0.f, 1.f);
    return Alpha * Alpha * (3 - 2 * Alpha);
}

FLinearColor LitBall(float X, float Y, bool bMetal) {
    // Beyond the ball's rim the root would be of a negative number, so Z stays 0 there and the
    // corners of the cell are filled too.
    const float Z = std::sqrt(std::max(0.f, 1 - X * X - Y * Y));
    const float KeyLight = -0.44f * X + 0.56f * Y + 0.7f * Z;
    const float BackLight = 0.86f * X - 0.12f * Y - 0.5f * Z;

    const FLinearColor Shade = bMetal ? FLinearColor{0.5f, 0.47f, 0.6f, 1} : FLinearColor{0.66f, 0.6f, 0.76f, 1};
    const FLinearColor Half = bMetal ? FLinearColor{0.7f, 0.68f, 0.72f, 1} : FLinearColor{0.9f, 0.87f, 0.89f, 1};
    const FLinearColor Lit = bMetal ? FLinearColor{0.84f, 0.82f, 0.81f, 1} : FLinearColor{0.98f, 0.97f, 0.96f, 1};
    FLinearColor Color = Lerp(Shade, Half, Step(KeyLight, 0.36f, 0.04f));
    Color = Lerp(Color, Lit, bMetal ? Step(KeyLight, 0.66f, 0.05f) : Step(KeyLight, 0.5f, 0.22f));
    Color = Lerp(Color, FLinearColor{1, 1, 1, 1}, Step(KeyLight, 0.92f, bMetal ? 0.025f : 0.1f));
    return Lerp(Color, FLinearColor{0.86f, 0.92f, 1, 1}, Step(BackLight, 0.52f, 0.1f));
}

float Coverage(EAtlasCell Cell, float X, float Y) {
    const float Radius = std::hypot(X, Y);
    switch (Cell) {
        // The divisor sets the width of the fade: at Y = 1 it covers the whole half-width, at Y =
        // -1 only the last hundredth. The lower bound also guards the margin, where Y goes below
        // -1.
        case EAtlasCell::Line: return (1 - std::abs(X)) / std::max(0.01f, (Y + 1) / 2);
        case EAtlasCell::Glow: return std::pow(std::max(0.f, 1 - Radius), 1.8f) * 1.15f;
        case EAtlasCell::Disc: return 1 - Step(Radius, 0.88f, 0.12f);
        case EAtlasCell::Ring: return Step(Radius, 0.82f, 0.12f) * (1 - Step(Radius, 0.97f, 0.03f));
        case EAtlasCell::Star: return 1 - Step(std::pow(std::abs(X), 0.5f) + std::pow(std::abs(Y), 0.5f), 0.92f, 0.08f);
        default: return 1;
    }
}

}  // namespace

FVector2D FSceneAtlas::Locate(EAtlasCell Cell, float X, float Y) {
    const int32 Index = static_cast<int32>(Cell);
    // The centre of White, cell 2, comes out at (2.5 / 4, 0.5 / 2) = (0.625, 0.25).
    return {(static_cast<float>(Index % Columns) + 0.5f + X * UsedPart / 2) * CellSize / Width,
            (static_cast<float>(Index / Columns) + 0.5f - Y * UsedPart / 2) * CellSize / Height};
}

std::vector<uint8> FSceneAtlas::Paint() {
    const auto ToCell = [](int32 Pixel) {
        // The margin gets coordinates slightly past 1, about -1.04 for pixel 0, so each shape
        // simply continues into it.
        return ((static_cast<float>(Pixel % CellSize) + 0.5f) / CellSize * 2 - 1) / UsedPart;
    };
    std::vector<uint8> Pixels(size_t{Width} * Height * 4);
    uint8* Next = Pixels.data();
    for (int32 Row = 0; Row < Height; ++Row) {
        for (int32 Column = 0; Column < Width; ++Column) {
            const auto Cell = static_cast<EAtlasCell>(Row / CellSize * Columns + Column / CellSize);
            const float X = ToCell(Column);
            const float Y = -ToCell(Row);
            const bool bBall = Cell == EAtlasCell::Matte || Cell == EAtlasCell::Metal;
            const FLinearColor Color =
                bBall ? LitBall(X, Y, Cell == EAtlasCell::Metal) : FLinearColor{1, 1, 1, Coverage(Cell, X, Y)};
            Next = std::ranges::copy(PackColor(Color), Next).out;
        }
    }
    return Pixels;
}
