#pragma once

#include "World/Visual/MeshComponent.h"

class UAnimInstance;
class UAnimSequenceBase;
class USkeletalMesh;
class USkeleton;

/// A jointed figure. Its animation runs whether it is seen or not; the pose is worked out only when a bone is asked
/// for. Without an AnimClass it plays single animations.
class USkeletalMeshComponent : public UMeshComponent {
    DECLARE_CLASS(USkeletalMeshComponent, UMeshComponent)
public:
    void SetSkeletalMesh(USkeletalMesh* NewMesh);
    const UMesh* GetMeshAsset() const override;
    const USkeleton* GetSkeleton() const;

    /// Makes a new animation instance, unless the class is the present one's.
    void SetAnimInstanceClass(TSubclassOf<UAnimInstance> NewClass);
    /// Null while there is no AnimClass.
    UAnimInstance* GetAnimInstance() const;

    /// Drops the AnimClass and plays one animation; one that does not loop keeps its last pose.
    void PlayAnimation(UAnimSequenceBase* Animation, bool bLooping);
    void Stop();
    bool IsPlaying() const;
    void SetPlayRate(float Rate) { m_SinglePlayRate = Rate; }
    float GetPlayRate() const { return m_SinglePlayRate; }

    void TickComponent(float DeltaTime) override;
    /// Hands out the last tick's root motion once, as a world offset along the owner's forward axis.
    FVector ConsumeRootMotion();
    /// After a teleport: forgets root motion that has not been applied, and the cached bones.
    void RefreshBoneTransforms();

    FTransform GetSocketTransform(FName SocketName) const override;
    bool DoesSocketExist(FName SocketName) const override;

    TObjectPtr<USkeletalMesh> SkeletalMesh;
    TSubclassOf<UAnimInstance> AnimClass;

protected:
    void OnRegister() override;
    void OnComponentDestroyed() override;

private:
    void ReplaceAnimator(UAnimInstance* NewAnimator);
    const std::vector<FTransform>& GetBoneTransforms(const USkeleton& Skeleton) const;

    /// An instance of AnimClass, or a plain one that plays the single animation.
    TObjectPtr<UAnimInstance> m_Animator;
    float m_SinglePlayRate = 1.0f;
    bool m_bSingleStopped = false;
    float m_PendingRootMotion = 0.0f;
    /// In the component's space; empty when out of date.
    mutable std::vector<FTransform> m_BoneTransforms;
};
