#pragma once

#include "Object/Object.h"

/// When, within a frame, a component ticks.
enum class ETickGroup {
    /// Right after its owner, together with the animation.
    WithOwner,
    /// Once every actor has ticked and moved.
    Late,
};

/// What stays the same when a component gets a new parent.
DECLARE_ENUM(EAttachmentRule, KeepRelative, KeepWorld, SnapToTarget);

DECLARE_ENUM(EEndPlayReason, Destroyed, LevelTransition, RemovedFromWorld, Quit);

/// A place that the world is seen from.
struct FViewInfo {
    DECLARE_STRUCT(FViewInfo)

    FVector Location;
    FRotator Rotation;
    /// The horizontal field of view, in degrees.
    float FOV = 90.0f;

    /// The pixel that shows a point, or nothing for a point that is not in front of the view.
    std::optional<FVector2D> Project(const FVector& Point, const FVector2D& ViewportSize) const;
    /// The unit direction in which a pixel looks.
    FVector Deproject(const FVector2D& Pixel, const FVector2D& ViewportSize) const;
};
