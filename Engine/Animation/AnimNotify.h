#pragma once

#include "Object/Object.h"

class UAnimSequenceBase;
class USkeletalMeshComponent;

/// Something placed on an animation's timeline. One object serves every mesh that plays the animation.
class UAnimNotifyBase : public UObject {
    DECLARE_CLASS(UAnimNotifyBase, UObject)
public:
    /// A label for logs and tools; by default the class name without its notify prefix.
    virtual FString GetNotifyName() const;

    /// Seconds into the animation.
    float At = 0.0f;
};

/// Acts once, when the animation passes At.
class UAnimNotify : public UAnimNotifyBase {
    DECLARE_CLASS(UAnimNotify, UAnimNotifyBase)
public:
    /// The base raises ReceiveNotify.
    virtual void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation);

    SCRIPT_EVENT(ReceiveNotify, void(USkeletalMeshComponent* MeshComp));
};

/// Acts from At to Until. Every begin is followed by an end, also when the animation is interrupted; the ticks between
/// them share out the span's length in animation seconds.
class UAnimNotifyState : public UAnimNotifyBase {
    DECLARE_CLASS(UAnimNotifyState, UAnimNotifyBase)
public:
    virtual void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration);
    virtual void NotifyTick(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float FrameDeltaTime);
    virtual void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation);

    float Until = 0.0f;
};
