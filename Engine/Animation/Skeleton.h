#pragma once

#include "Object/Object.h"

struct FBone {
    DECLARE_STRUCT(FBone)

    FName Name;
    /// Listed before this bone; none for the root.
    FName Parent;
    /// The rest pose, in the parent's space.
    FVector Location;
    FRotator Rotation;
    /// The bone whose part this one takes in a mirrored pose. Naming it on one of the two is enough.
    FName Mirror;
};

/// A named place on a bone.
struct FSocket {
    DECLARE_STRUCT(FSocket)

    FName Name;
    FName Bone;
    FVector Location;
    FRotator Rotation;
};

/// How a bone departs from its rest pose, in its own rest axes.
struct FBonePose {
    FRotator Rotation;
    FVector Offset;
};

/// One entry for each bone of a skeleton.
using FPose = std::vector<FBonePose>;

/// Moves Pose part of the way to Target, each angle the short way round.
void BlendPose(FPose& Pose, const FPose& Target, float Weight);

/// The joints of a figure. Animations name bones, so they fit every skeleton that uses the same names.
class USkeleton : public UObject {
    DECLARE_CLASS(USkeleton, UObject)
public:
    /// INDEX_NONE when there is no such bone.
    int32 FindBone(FName BoneName) const;
    const FSocket* FindSocket(FName SocketName) const;
    /// The same place on the other side of the body.
    FSocket MirrorSocket(FSocket Socket) const;
    /// Swaps left and right.
    FPose MirrorPose(const FPose& Pose) const;
    /// Every bone's transform in the space of the whole figure.
    std::vector<FTransform> ComputeBoneTransforms(const FPose& Pose) const;
    /// One bone's transform in its parent's space.
    FTransform ComputeLocalTransform(const FPose& Pose, size_t Index) const;

    std::vector<FBone> Bones;
    std::vector<FSocket> Sockets;
};
