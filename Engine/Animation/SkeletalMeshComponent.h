#pragma once

#include "Animation/Skeleton.h"
#include "World/Visual/MeshComponent.h"

class UAnimInstance;
class UAnimSequenceBase;
class USkeletalMesh;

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
    /// In the component's space.
    const FTransform& GetBoneTransform(const USkeleton& Skeleton, int32 Bone) const;
    void ForgetPose() const;

    /// An instance of AnimClass, or a plain one that plays the single animation.
    TObjectPtr<UAnimInstance> m_Animator;
    float m_SinglePlayRate = 1.0f;
    bool m_bSingleStopped = false;
    float m_PendingRootMotion = 0.0f;
    /// The pose of this frame; empty when out of date. Its bones' transforms are worked out as they are asked for:
    /// a frame asks for few of them.
    mutable FPose m_Pose;
    mutable std::vector<FTransform> m_BoneTransforms;
    mutable std::vector<bool> m_KnownBones;
};
