#pragma once

#include "Core/CoreTypes.h"
#include "Core/Math.h"

#include <vector>

/// The cells of the one texture that shades the scene. Matte and Metal are lit balls, looked up by the direction that
/// a surface faces on the screen; that is what gives coarse shapes a crisp, curved edge between light and shade.
enum class EAtlasCell { Matte, Metal, White, Line, Glow, Disc, Ring, Star };

struct FSceneAtlas {
    static constexpr int32 CellSize = 256;
    static constexpr int32 Columns = 4;
    static constexpr int32 Width = Columns * CellSize;
    static constexpr int32 Height = 2 * CellSize;

    /// The texture coordinates of a point in a cell, with X to the right and Y upward, each from -1 to 1. Along Line,
    /// X runs across the line, and Y from edges that are sharp (-1) to ones that fade from its middle (1).
    static FVector2D Locate(EAtlasCell Cell, float X, float Y);
    /// Whether every texel that a lookup at UV can filter in is opaque: the lit balls and White are.
    static bool IsOpaqueAt(float U, float V) { return U < 3.f / Columns && V < 0.5f; }
    /// Red, green, blue and alpha bytes, row by row.
    static std::vector<uint8> Paint();
};
