/*
 * Owns the animation instance of a jointed figure and answers where its bones and sockets are. The
 * animator is either an instance of AnimClass or, with AnimClass null, a plain one made by
 * PlayAnimation; TickComponent advances whichever is there. The pose and bone transforms are a
 * cache, filled by GetBoneTransform on demand, so whatever changes the mesh, the animator or the
 * time has to call ForgetPose.
 */
#include "Animation/SkeletalMeshComponent.h"

#include "Animation/AnimInstance.h"
#include "World/Visual/SkeletalMesh.h"

REFLECT(USkeletalMeshComponent) {
    FIELDS(SkeletalMesh, AnimClass, m_Animator);
    FUNCTIONS(SetSkeletalMesh, SetAnimInstanceClass, GetAnimInstance, PlayAnimation, Stop, IsPlaying, SetPlayRate);
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh) {
    SkeletalMesh = NewMesh;
    // GetBoneTransform compares only the number of bones, so a new skeleton with as many bones
    // would otherwise be given the old pose.
    ForgetPose();
}

const UMesh* USkeletalMeshComponent::GetMeshAsset() const {
    return SkeletalMesh.Get();
}

const USkeleton* USkeletalMeshComponent::GetSkeleton() const {
    return SkeletalMesh ? SkeletalMesh->Skeleton.Get() : nullptr;
}

void USkeletalMeshComponent::OnRegister() {
    Super::OnRegister();
    if (AnimClass) SetAnimInstanceClass(AnimClass);
}

void USkeletalMeshComponent::OnComponentDestroyed() {
    // Children detach while the pose that holds them is still there.
    Super::OnComponentDestroyed();
    ReplaceAnimator(nullptr);
}

void USkeletalMeshComponent::ReplaceAnimator(UAnimInstance* NewAnimator) {
    UAnimInstance* Former = m_Animator;
    // The new animator is in place before the former shuts down, so code reached from Shutdown
    // does not find the old one here.
    m_Animator = NewAnimator;
    ForgetPose();
    if (Former) Former->Shutdown();
}

void USkeletalMeshComponent::SetAnimInstanceClass(TSubclassOf<UAnimInstance> NewClass) {
    // After PlayAnimation GetAnimInstance is null, so the plain animator is replaced even when
    // NewClass is its own class.
    if (GetAnimInstance() && m_Animator->GetClass() == NewClass.Get()) return;
    AnimClass = NewClass;
    ReplaceAnimator(NewObject<UAnimInstance>(this, NewClass));
}

UAnimInstance* USkeletalMeshComponent::GetAnimInstance() const {
    return AnimClass ? m_Animator.Get() : nullptr;
}

// ---- Single animations

void USkeletalMeshComponent::PlayAnimation(UAnimSequenceBase* Animation, bool bLooping) {
    AnimClass = nullptr;
    m_bSingleStopped = false;
    ReplaceAnimator(Animation ? NewObject<UAnimInstance>(this) : nullptr);
    if (!Animation) return;
    if (bLooping) {
        m_Animator->Loops[m_Animator->LoopName] = Animation;
    } else if (m_Animator->Montage_Play(UAnimMontage::From(*Animation)) > 0) {
        FAnimMontageInstance& Instance = *m_Animator->GetActiveInstanceForMontage();
        Instance.Weight = 1;
        Instance.bHoldAtEnd = true;
    }
}

void USkeletalMeshComponent::Stop() {
    // Only the flag changes: the animator stays and the figure freezes in its pose. With an
    // AnimClass the flag does not hold up the tick.
    m_bSingleStopped = true;
}

bool USkeletalMeshComponent::IsPlaying() const {
    if (AnimClass || !m_Animator || m_bSingleStopped) return false;
    const UAnimMontage* Montage = m_Animator->GetCurrentActiveMontage();
    // A held montage stays active at its end, so the position decides: at 2 of 2 seconds it no
    // longer counts as playing.
    return Montage ? m_Animator->Montage_GetPosition(Montage) < Montage->Length : !m_Animator->Loops.empty();
}

// ---- Time

void USkeletalMeshComponent::TickComponent(float DeltaTime) {
    Super::TickComponent(DeltaTime);
    if (!m_Animator || (!AnimClass && m_bSingleStopped)) return;
    // Bones asked for while Advance runs must not come from the previous frame, and what they
    // cache halfway must not outlast it, hence a ForgetPose on either side.
    ForgetPose();
    m_PendingRootMotion = m_Animator->Advance(AnimClass ? DeltaTime : DeltaTime * m_SinglePlayRate);
    ForgetPose();
}

FVector USkeletalMeshComponent::ConsumeRootMotion() {
    // Reading also clears the value, so a second call before the next tick gives a zero offset.
    // With 5 pending and the owner facing (0, 1, 0), the first call gives (0, 5, 0).
    const float Forward = std::exchange(m_PendingRootMotion, 0.0f);
    return Forward == 0 ? FVector() : GetOwner()->GetActorForwardVector() * Forward;
}

void USkeletalMeshComponent::RefreshBoneTransforms() {
    m_PendingRootMotion = 0;
    ForgetPose();
}

// ---- Bones

void USkeletalMeshComponent::ForgetPose() const {
    m_Pose.clear();
}

// Bone must be a valid index, which GetSocketTransform checks. The reference lasts only until the
// pose is next rebuilt.
const FTransform& USkeletalMeshComponent::GetBoneTransform(const USkeleton& Skeleton, int32 Bone) const {
    const size_t Count = Skeleton.Bones.size();
    if (m_Pose.size() != Count) {
        m_Pose = m_Animator ? m_Animator->EvaluatePose(Skeleton) : FPose(Count);
        m_BoneTransforms.assign(Count, FTransform());
        m_KnownBones.assign(Count, false);
    }
    if (!m_KnownBones[Bone]) {
        // A parent is listed before its children; one that is not counts as standing at the origin.
        const FTransform Local = Skeleton.ComputeLocalTransform(m_Pose, size_t(Bone));
        const int32 Parent = Skeleton.FindBone(Skeleton.Bones[Bone].Parent);
        // Recursion goes only to a lower index, so it ends even if the parents form a loop. For
        // bone 5 with parent 2 under root 0 it works out 0, 2 and 5; a later request for another
        // child of 2 starts from the stored result.
        m_BoneTransforms[Bone] = Parent == INDEX_NONE ? Local
                                 : Parent < Bone      ? Local * GetBoneTransform(Skeleton, Parent)
                                                      : Local * FTransform();
        m_KnownBones[Bone] = true;
    }
    return m_BoneTransforms[Bone];
}

FTransform USkeletalMeshComponent::GetSocketTransform(FName SocketName) const {
    const USkeleton* Skeleton = GetSkeleton();
    if (!Skeleton || SocketName.IsNone()) return GetComponentTransform();
    std::optional<FSocket> Socket;
    if (const FSocket* Found = Skeleton->FindSocket(SocketName)) {
        // A socket goes with the limb that acts out its part.
        Socket = GetAnimInstance() && GetAnimInstance()->IsMirrored() ? Skeleton->MirrorSocket(*Found) : *Found;
    }
    // A name that is no socket is tried as a bone. If that fails too, the component's own
    // transform serves as the base.
    const int32 Bone = Skeleton->FindBone(Socket ? Socket->Bone : SocketName);
    const FTransform OfBone =
        Bone == INDEX_NONE ? GetComponentTransform() : GetBoneTransform(*Skeleton, Bone) * GetComponentTransform();
    return Socket ? FTransform{Socket->Location, Socket->Rotation} * OfBone : OfBone;
}

bool USkeletalMeshComponent::DoesSocketExist(FName SocketName) const {
    const USkeleton* Skeleton = GetSkeleton();
    // GetSocketTransform returns a transform for unknown names as well, so this is the way to tell
    // them apart.
    return Skeleton && (Skeleton->FindSocket(SocketName) || Skeleton->FindBone(SocketName) != INDEX_NONE);
}
