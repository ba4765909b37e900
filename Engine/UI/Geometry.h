#pragma once

#include "Core/Math.h"

#include <optional>

/// An upright rectangle. As everywhere on the screen, y grows downward.
struct FRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    FVector2D GetPosition() const { return {X, Y}; }
    FVector2D GetSize() const { return {Width, Height}; }
    FVector2D GetCenter() const { return {X + Width / 2, Y + Height / 2}; }
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool Contains(FVector2D Point) const;
    FRect Intersect(const FRect& Other) const;
};

/// An affine map of the plane: x' = XX * x + XY * y + X, y' = YX * x + YY * y + Y.
struct FTransform2D {
    float XX = 1, XY = 0, X = 0;
    float YX = 0, YY = 1, Y = 0;

    static FTransform2D Translation(FVector2D Offset);
    static FTransform2D Scaling(FVector2D Scale);
    /// Clockwise on the screen.
    static FTransform2D Rotation(float Degrees);
    static FTransform2D Shearing(FVector2D Degrees);

    FVector2D Apply(FVector2D Point) const {
        return {XX * Point.X + XY * Point.Y + X, YX * Point.X + YY * Point.Y + Y};
    }
    /// The smallest upright rectangle around the image of Rect.
    FRect Bounds(const FRect& Rect) const;
    /// Nothing when the map squashes the plane flat.
    std::optional<FTransform2D> Inverse() const;
    /// Applies Inner first.
    FTransform2D operator*(const FTransform2D& Inner) const;
};
