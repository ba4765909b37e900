/*
 * Turns poses, which hold each bone's departure from rest, into transforms for the whole figure,
 * and blends and mirrors them. Bones name their parents and twins, and FindBone turns those names
 * into the indices that bones, poses and transforms share. A pose therefore needs an entry for
 * every bone, in the order of Bones.
 */
#include "Animation/Skeleton.h"

REFLECT(FBone) {
    FIELDS(Name, Parent, Location, Rotation, Mirror);
}
REFLECT(FSocket) {
    FIELDS(Name, Bone, Location, Rotation);
}
REFLECT(USkeleton) {
    FIELDS(Bones, Sockets);
}

void BlendPose(FPose& Pose, const FPose& Target, float Weight) {
    // Pose sets the count, so Target must have at least as many entries.
    for (size_t Bone = 0; Bone < Pose.size(); ++Bone) {
        Pose[Bone].Rotation = Lerp(Pose[Bone].Rotation, Target[Bone].Rotation, Weight);
        Pose[Bone].Offset = Lerp(Pose[Bone].Offset, Target[Bone].Offset, Weight);
    }
}

int32 USkeleton::FindBone(FName BoneName) const {
    const auto Found = std::ranges::find(Bones, BoneName, &FBone::Name);
    // A root's Parent is none, so none must never match, even if a bone has no name.
    return BoneName.IsNone() || Found == Bones.end() ? INDEX_NONE : static_cast<int32>(Found - Bones.begin());
}

const FSocket* USkeleton::FindSocket(FName SocketName) const {
    const auto Found = std::ranges::find(Sockets, SocketName, &FSocket::Name);
    return Found == Sockets.end() ? nullptr : &*Found;
}

FSocket USkeleton::MirrorSocket(FSocket Socket) const {
    // Own keeps the first name while Socket.Bone changes. If hand_r names hand_l as its Mirror, a
    // socket on hand_l moves to hand_r by the first test, and one on hand_r to hand_l by the
    // second.
    for (const FName Own = Socket.Bone; const auto& Bone : Bones) {
        if (Bone.Mirror == Own) Socket.Bone = Bone.Name;
        if (Bone.Name == Own && !Bone.Mirror.IsNone()) Socket.Bone = Bone.Mirror;
    }
    Socket.Location.Y = -Socket.Location.Y;
    Socket.Rotation = {Socket.Rotation.Pitch, -Socket.Rotation.Yaw, -Socket.Rotation.Roll};
    return Socket;
}

FPose USkeleton::MirrorPose(const FPose& Pose) const {
    FPose Mirrored = Pose;
    for (size_t Bone = 0; Bone < Bones.size(); ++Bone) {
        if (const int32 Twin = FindBone(Bones[Bone].Mirror); Twin != INDEX_NONE) {
            // Both reads come from the untouched Pose, so twins that name each other are merely
            // written twice with the same values.
            Mirrored[Bone] = Pose[Twin];
            Mirrored[Twin] = Pose[Bone];
        }
    }
    // Bones without a twin, such as a spine, are reflected in place across the XZ plane.
    for (auto& [Rotation, Offset] : Mirrored) {
        Rotation = {Rotation.Pitch, -Rotation.Yaw, -Rotation.Roll};
        Offset.Y = -Offset.Y;
    }
    return Mirrored;
}

FTransform USkeleton::ComputeLocalTransform(const FPose& Pose, size_t Index) const {
    const FBone& Bone = Bones[Index];
    if (Bone.Rotation != FRotator()) {
        return FTransform{Pose[Index].Offset, Pose[Index].Rotation} * FTransform{Bone.Location, Bone.Rotation};
    }
    return FTransform{Bone.Location + Pose[Index].Offset, Pose[Index].Rotation};
}

std::vector<FTransform> USkeleton::ComputeBoneTransforms(const FPose& Pose) const {
    std::vector<FTransform> Transforms(Bones.size());
    for (size_t Index = 0; Index < Bones.size(); ++Index) {
        const FTransform Local = ComputeLocalTransform(Pose, Index);
        const int32 Parent = FindBone(Bones[Index].Parent);
        // Parents must come before their children in Bones: a later parent would still have its
        // default transform here.
        Transforms[Index] = Parent == INDEX_NONE ? Local : Local * Transforms[Parent];
    }
    return Transforms;
}
