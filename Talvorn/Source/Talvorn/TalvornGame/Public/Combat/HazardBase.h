#pragma once

#include "World/Actor.h"

class ACombatCharacter;

/// Where a fighter who is not steered by the player puts a hazard.
DECLARE_ENUM(EHazardAIStrategy, BehindEnemy, UnderEnemy, InFrontOfEnemy, InFrontOfMe, UnderMe, BehindMe, MAX);

/// Something on the stage that affects the fighters who come near it.
class AHazardBase : public AActor {
    DECLARE_CLASS(AHazardBase, AActor)
public:
    /// Runs right after a fighter has spawned it.
    virtual void InitializeHazard(int32 Level);
    /// The fighter has left the ring.
    virtual void RemoveAffectedCharacter(ACombatCharacter* Fighter);
    void SetHiddenForCinematic(bool bHide);

    EHazardAIStrategy AIStrategy = EHazardAIStrategy::BehindEnemy;
    float AIPlacementDistance = 50.0f;
};
