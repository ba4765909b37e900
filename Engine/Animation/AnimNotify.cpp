/*
 * Gives notifies their default behaviour: a point notify raises its script event, and a span does
 * nothing until a subclass overrides it.
 */
#include "Animation/AnimNotify.h"

#include "Animation/SkeletalMeshComponent.h"

REFLECT(UAnimNotifyBase) {
    ABSTRACT();
    FIELDS(At);
}
REFLECT(UAnimNotify) {}
REFLECT(UAnimNotifyState) {
    FIELDS(Until);
}

FString UAnimNotifyBase::GetNotifyName() const {
    const FString& ClassName = GetClass()->GetName();
    // AnimNotify_Step becomes Step. The underscore keeps the first prefix from matching an
    // AnimNotifyState_ name.
    for (const std::string_view Prefix : {"AnimNotify_", "AnimNotifyState_"}) {
        if (ClassName.starts_with(Prefix)) return ClassName.substr(Prefix.size());
    }
    return ClassName;
}

void UAnimNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*) {
    ReceiveNotify(MeshComp);
}

void UAnimNotifyState::NotifyBegin(USkeletalMeshComponent*, UAnimSequenceBase*, float) {}
void UAnimNotifyState::NotifyTick(USkeletalMeshComponent*, UAnimSequenceBase*, float) {}
void UAnimNotifyState::NotifyEnd(USkeletalMeshComponent*, UAnimSequenceBase*) {}
