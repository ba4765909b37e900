#pragma once

#include "Animation/SkeletalMeshActor.h"

class UCapsuleComponent;

/// Stands in for a fighter in a cinematic's map.
class ACinemaDummy : public ASkeletalMeshActor {
    DECLARE_CLASS(ACinemaDummy, ASkeletalMeshActor)
public:
    ACinemaDummy();

    TObjectPtr<UCapsuleComponent> MyCapsuleComponent;
};
