/*
 * Does the arithmetic of the rectangles and affine maps that place widgets on the screen. Maps
 * compose from right to left, and Inverse relies on that order.
 */
#include "UI/Geometry.h"

#include <algorithm>
#include <cmath>

bool FRect::Contains(FVector2D Point) const {
    // The right and bottom edges are left out, so of two rectangles that meet at x = 10, only the
    // second contains that x.
    return Point.X >= X && Point.X < X + Width && Point.Y >= Y && Point.Y < Y + Height;
}

FRect FRect::Intersect(const FRect& Other) const {
    const float Left = std::max(X, Other.X);
    const float Top = std::max(Y, Other.Y);
    const float Right = std::min(X + Width, Other.X + Other.Width);
    const float Bottom = std::min(Y + Height, Other.Y + Other.Height);
    // Rectangles apart give a size of zero and not a negative one: spans 0 to 10 and 20 to 25
    // yield left 20, width 0.
    return {Left, Top, std::max(0.f, Right - Left), std::max(0.f, Bottom - Top)};
}

FTransform2D FTransform2D::Translation(FVector2D Offset) {
    return {.X = Offset.X, .Y = Offset.Y};
}

FTransform2D FTransform2D::Scaling(FVector2D Scale) {
    return {.XX = Scale.X, .YY = Scale.Y};
}

FTransform2D FTransform2D::Rotation(float Degrees) {
    const float Sine = std::sin(DegreesToRadians(Degrees));
    const float Cosine = std::cos(DegreesToRadians(Degrees));
    // With y downward, 90 degrees takes (1, 0) to (0, 1), from right to down.
    return {.XX = Cosine, .XY = -Sine, .YX = Sine, .YY = Cosine};
}

FTransform2D FTransform2D::Shearing(FVector2D Degrees) {
    return {.XY = std::tan(DegreesToRadians(Degrees.X)), .YX = std::tan(DegreesToRadians(Degrees.Y))};
}

FRect FTransform2D::Bounds(const FRect& Rect) const {
    const FVector2D Center = Apply(Rect.GetCenter());
    // Absolute values, since a turned or mirrored side still adds to the extent: 30 by 10 turned
    // by 90 degrees gives 10 by 30.
    const float Width = std::abs(XX) * Rect.Width + std::abs(XY) * Rect.Height;
    const float Height = std::abs(YX) * Rect.Width + std::abs(YY) * Rect.Height;
    return {Center.X - Width / 2, Center.Y - Height / 2, Width, Height};
}

std::optional<FTransform2D> FTransform2D::Inverse() const {
    const float Determinant = XX * YY - XY * YX;
    // Also refuses very small scales: 0.00001 on both axes gives a determinant of about 1e-10.
    if (std::abs(Determinant) < 1e-9f) return std::nullopt;
    const FTransform2D Linear{
        .XX = YY / Determinant, .XY = -XY / Determinant, .YX = -YX / Determinant, .YY = XX / Determinant};
    // Takes the offset away first and then undoes the linear part, the reverse of Apply.
    return Linear * Translation({-X, -Y});
}

FTransform2D FTransform2D::operator*(const FTransform2D& Inner) const {
    return {XX * Inner.XX + XY * Inner.YX, XX * Inner.XY + XY * Inner.YY, XX * Inner.X + XY * Inner.Y + X,
            YX * Inner.XX + YY * Inner.YX, YX * Inner.XY + YY * Inner.YY, YX * Inner.X + YY * Inner.Y + Y};
}
