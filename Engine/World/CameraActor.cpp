/*
 * Gives an actor a camera component as its root and turns that component's world transform and
 * field of view into a view.
 */
#include "World/CameraActor.h"

REFLECT(UCameraComponent) {
    FIELDS(FieldOfView);
    FUNCTIONS(SetFieldOfView);
}

REFLECT(ACameraActor) {
    FIELDS(CameraComponent, InitialFieldOfView);
    FUNCTIONS(GetCameraComponent);
}

FViewInfo UCameraComponent::GetCameraView() const {
    const FTransform Place = GetComponentTransform();
    return {Place.Location, Place.Rotation, FieldOfView};
}

ACameraActor::ACameraActor() : CameraComponent(CreateDefaultSubobject<UCameraComponent>("CameraComponent")) {
    RootComponent = CameraComponent;
}

void ACameraActor::PostInitializeComponents() {
    Super::PostInitializeComponents();
    // Waits until now because InitialFieldOfView may be set after construction; it overwrites the
    // component's own value.
    CameraComponent->SetFieldOfView(InitialFieldOfView);
}
