#pragma once

#include "World/Actor.h"

/// Marks a place in a level.
class ATargetPoint : public AActor {
    DECLARE_CLASS(ATargetPoint, AActor)
};
