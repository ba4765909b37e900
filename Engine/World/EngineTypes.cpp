/*
 * Converts between world points and viewport pixels for a view. Both directions share one focal
 * length, taken from the viewport's width, so Deproject turns a pixel from Project back into the
 * direction of the point.
 */
#include "World/EngineTypes.h"

namespace {

/// How many pixels a unit covers at a distance of one unit.
float GetFocalLength(float FOV, const FVector2D& ViewportSize) {
    // A 90 degree view 1920 pixels wide gives 960 / tan(45 degrees) = 960. The clamp keeps the
    // tangent finite and above zero.
    return ViewportSize.X / 2 / std::tan(DegreesToRadians(Clamp(FOV, 1.0f, 179.0f)) / 2);
}

}  // namespace

REFLECT(FViewInfo) {
    FIELDS(Location, Rotation, FOV);
}

std::optional<FVector2D> FViewInfo::Project(const FVector& Point, const FVector2D& ViewportSize) const {
    const FVector Seen = Rotation.UnrotateVector(Point - Location);
    if (Seen.X <= DefaultTolerance) return std::nullopt;
    return ViewportSize / 2 + FVector2D{Seen.Y, -Seen.Z} * (GetFocalLength(FOV, ViewportSize) / Seen.X);
}

FVector FViewInfo::Deproject(const FVector2D& Pixel, const FVector2D& ViewportSize) const {
    const FVector2D FromCentre = Pixel - ViewportSize / 2;
    return Rotation.RotateVector({GetFocalLength(FOV, ViewportSize), FromCentre.X, -FromCentre.Y}).GetSafeNormal();
}
