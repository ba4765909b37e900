#pragma once

#include "UI/Geometry.h"

#include <span>

class AActor;
class UPrimitiveComponent;

/// Where an actor is drawn through the player's camera, in the viewport's layout units: the box round the meshes and
/// pictures of it and of every actor hung on it, reaching past the screen's edges where they do. Effects, lights,
/// shadows and whatever is hidden do not count. Empty when nothing of it is drawn.
FRect GetActorScreenBox(const AActor& Actor);

/// Where these shapes alone are drawn through the player's camera, measured as GetActorScreenBox measures an actor's.
FRect GetScreenBox(std::span<const UPrimitiveComponent* const> Shapes);
