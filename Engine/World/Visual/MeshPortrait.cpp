/*
 * Draws a posed figure without an actor: the pose gives the bone transforms, and these place the
 * shapes of the mesh in a scene seen through View.
 */
#include "World/Visual/MeshPortrait.h"

#include "Animation/AnimSequence.h"
#include "World/Visual/SceneBuilder.h"
#include "World/Visual/SkeletalMesh.h"

REFLECT(UMeshPortrait) {
    FIELDS(Mesh, Pose, View);
}

FDrawList UMeshPortrait::DrawFigure(FVector2D Size) const {
    if (!Mesh || !Mesh->Skeleton) return {};
    const USkeleton& Skeleton = *Mesh->Skeleton;
    const std::vector<FTransform> Bones =
        Skeleton.ComputeBoneTransforms(Pose ? Pose->SamplePose(Skeleton, 0) : FPose(Skeleton.Bones.size()));
    const auto LocateBone = [&](FName Name) {
        const int32 Index = Skeleton.FindBone(Name);
        // A shape without a known bone stands at the origin of the mesh.
        return Index == INDEX_NONE ? FTransform{} : Bones[Index];
    };

    FSceneBuilder Scene(View, Size);
    Scene.AddMesh(*Mesh, LocateBone, {});
    return Scene.Finish();
}
