/*
 * Collects coloured triangles into batches that are painted in order, and clips triangles to the
 * viewport. Vertices lie in one shared array, and each batch names its stretch of it by First and
 * Count, so a batch must be opened before its vertices are added. Clipping cuts a polygon at one
 * border after another and splits what is left into triangles again.
 */
#include "World/Visual/DrawList.h"

#include <algorithm>
#include <cmath>

namespace {

/// A triangle gains at most one corner at each of the four borders.
struct FPolygon {
    // Three corners and one more for each of four borders make seven, so eight places are enough.
    std::array<FDrawVertex, 8> Corners;
    size_t Count = 0;
};

FDrawVertex Between(const FDrawVertex& A, const FDrawVertex& B, float Alpha) {
    FDrawVertex Result{std::lerp(A.X, B.X, Alpha),
                       std::lerp(A.Y, B.Y, Alpha),
                       {},
                       std::lerp(A.U, B.U, Alpha),
                       std::lerp(A.V, B.V, Alpha)};
    // Adding a half rounds to the nearest byte: midway between 10 and 21 is 15.5, stored as 16.
    for (size_t Channel = 0; Channel < Result.Color.size(); ++Channel)
        Result.Color[Channel] = static_cast<uint8>(std::lerp<float>(A.Color[Channel], B.Color[Channel], Alpha) + 0.5f);
    return Result;
}

/// Keeps the side on which Sign * (coordinate - Limit) is not negative.
FPolygon Cut(const FPolygon& Polygon, float FDrawVertex::*Axis, float Limit, float Sign) {
    FPolygon Result;
    // An edge can add two corners, so room for both is checked first.
    for (size_t Index = 0; Index < Polygon.Count && Result.Count + 2 <= Result.Corners.size(); ++Index) {
        const FDrawVertex& From = Polygon.Corners[Index];
        const FDrawVertex& To = Polygon.Corners[(Index + 1) % Polygon.Count];
        const float FromInside = Sign * (From.*Axis - Limit);
        const float ToInside = Sign * (To.*Axis - Limit);
        if (FromInside >= 0) Result.Corners[Result.Count++] = From;
        if ((FromInside < 0) == (ToInside < 0)) continue;
        // From X = -10 to X = 30 with the limit at 0, the share is -10 / (-10 - 30) = 0.25. The
        // two ends lie on different sides, so the divisor is never zero.
        Result.Corners[Result.Count] = Between(From, To, FromInside / (FromInside - ToInside));
        // Set outright, so that rounding can't leave the corner just past the border.
        Result.Corners[Result.Count++].*Axis = Limit;
    }
    return Result;
}

}  // namespace

std::array<uint8, 4> PackColor(const FLinearColor& Color) {
    // Clamped first, as a value beyond a byte's range can't be converted reliably; 0.5 becomes
    // 128.
    const auto Pack = [](float Value) { return static_cast<uint8>(std::clamp(Value, 0.f, 1.f) * 255 + 0.5f); };
    return {Pack(Color.R), Pack(Color.G), Pack(Color.B), Pack(Color.A)};
}

FLinearColor Desaturate(const FLinearColor& Color, float Amount) {
    const float Grey = Color.GetLuminance();
    return Lerp(Color, {Grey, Grey, Grey, Color.A}, Amount);
}

void FDrawList::Append(const FDrawStyle& Style, std::span<const FDrawVertex> Triangles) {
    if (Triangles.empty()) return;
    // Only the last batch may grow, since joining an earlier one would change the painting order.
    // One with a Bottom stays closed, or the new triangles would be cut off at its row.
    if (Batches.empty() || Batches.back().Style != Style || Batches.back().Bottom)
        Batches.push_back({Style, Vertices.size()});
    Batches.back().Count += Triangles.size();
    Vertices.insert(Vertices.end(), Triangles.begin(), Triangles.end());
}

void FDrawList::AppendAbove(int32 Bottom, const FDrawStyle& Style, std::span<const FDrawVertex> Triangles) {
    if (Triangles.empty() || Bottom <= 0) return;
    Batches.push_back({Style, Vertices.size(), Triangles.size(), Bottom});
    Vertices.insert(Vertices.end(), Triangles.begin(), Triangles.end());
}

void AppendClippedTriangle(std::vector<FDrawVertex>& Out, FVector2D Size, const FDrawVertex& A, const FDrawVertex& B,
                           const FDrawVertex& C) {
    const auto [Left, Right] = std::minmax({A.X, B.X, C.X});
    const auto [Top, Bottom] = std::minmax({A.Y, B.Y, C.Y});
    // A triangle that merely touches a border from outside is dropped.
    if (Right <= 0 || Bottom <= 0 || Left >= Size.X || Top >= Size.Y) return;
    if (Left >= 0 && Top >= 0 && Right <= Size.X && Bottom <= Size.Y) {
        Out.insert(Out.end(), {A, B, C});
        return;
    }
    FPolygon Polygon{{A, B, C}, 3};
    Polygon = Cut(Cut(Polygon, &FDrawVertex::X, 0, 1), &FDrawVertex::X, Size.X, -1);
    Polygon = Cut(Cut(Polygon, &FDrawVertex::Y, 0, 1), &FDrawVertex::Y, Size.Y, -1);
    // Fans out from the first corner: five corners give three triangles, and fewer than three give
    // none.
    for (size_t Index = 2; Index < Polygon.Count; ++Index)
        Out.insert(Out.end(), {Polygon.Corners[0], Polygon.Corners[Index - 1], Polygon.Corners[Index]});
}
