#include "Combat/Cinematics/CinemaDummy.h"

#include "Animation/SkeletalMeshComponent.h"
#include "World/ShapeComponents.h"

REFLECT(ACinemaDummy) {
    FIELDS(MyCapsuleComponent);
}

ACinemaDummy::ACinemaDummy() : MyCapsuleComponent(CreateDefaultSubobject<UCapsuleComponent>("RootComponent")) {
    MyCapsuleComponent->SetCapsuleSize(50, 100);
    RootComponent = MyCapsuleComponent;
    SkeletalMeshComponent->AttachToComponent(MyCapsuleComponent);
    SkeletalMeshComponent->SetRelativeRotation({0, -90, 0});
}
