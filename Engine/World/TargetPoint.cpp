/*
 * Registers the target point class, which adds no fields to its actor.
 */
#include "World/TargetPoint.h"

REFLECT(ATargetPoint) {}
