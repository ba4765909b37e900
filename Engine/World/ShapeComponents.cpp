/*
 * Registers the shapes' fields for reflection, and keeps a capsule's measures consistent.
 */
#include "World/ShapeComponents.h"

REFLECT(UCapsuleComponent) {
    FIELDS(CapsuleRadius, CapsuleHalfHeight);
}
REFLECT(USphereComponent) {
    FIELDS(SphereRadius);
}
REFLECT(UBoxComponent) {
    FIELDS(BoxExtent);
    FUNCTIONS(SetBoxExtent, GetScaledBoxExtent);
}

void UCapsuleComponent::SetCapsuleSize(float Radius, float HalfHeight) {
    CapsuleRadius = std::max(0.0f, Radius);
    // Radius 50 with half-height 20 gives a half-height of 50.
    CapsuleHalfHeight = std::max(CapsuleRadius, HalfHeight);
}

FVector UBoxComponent::GetScaledBoxExtent() const {
    // The world scale, so parents' scales count too.
    return BoxExtent * GetComponentTransform().Scale;
}
