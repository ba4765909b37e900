#pragma once

#include "UI/Geometry.h"

#include <span>
#include <vector>

class AActor;
class UPrimitiveComponent;

/// Where an actor is drawn through the player's camera, in the viewport's layout units: the box round the meshes and
/// pictures of it and of every actor hung on it, reaching past the screen's edges where they do. Effects, lights,
/// shadows and whatever is hidden do not count. Empty when nothing of it is drawn.
FRect GetActorScreenBox(const AActor& Actor);

/// Where these shapes alone are drawn through the player's camera, measured as GetActorScreenBox measures an actor's.
FRect GetScreenBox(std::span<const UPrimitiveComponent* const> Shapes);

/// A figure that stands in the world, and where it is drawn.
struct FFigure {
    const AActor* Actor;
    FRect Box;
    /// A skeletal mesh actor, as a fighter is, rather than a prop that carries skeletal meshes, as a chest does.
    bool bCharacter;
};

/// The figures that stand in the world: each skeletal mesh actor that hangs on no other, with what hangs on it (a
/// weapon on a fighter); and each other actor that carries visible skeletal meshes, as a prop does, measured by those
/// meshes alone, for the glow, disc or light it stands in is no part of it.
std::vector<FFigure> FindFigures();
