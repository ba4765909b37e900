#pragma once

#include "UI/Geometry.h"

#include <vector>

class AActor;
class ASkeletalMeshActor;
class UPrimitiveComponent;

/// Where an actor is drawn through the player's camera, in the viewport's layout units: the box round the meshes and
/// pictures of it and of every actor hung on it, reaching past the screen's edges where they do. Effects, lights,
/// shadows and whatever is hidden do not count. Empty when nothing of it is drawn.
FRect GetActorScreenBox(const AActor& Actor);
/// The same for one mesh or picture alone, as a chest without the rays of light about it.
FRect GetComponentScreenBox(const UPrimitiveComponent& Shape);

/// The figures of the world: every skeletal mesh actor that is not hung on another one, as a weapon on a fighter.
std::vector<const ASkeletalMeshActor*> FindFigures();
