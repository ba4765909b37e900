#pragma once

#include "Animation/Skeleton.h"
#include "World/Visual/Mesh.h"

/// A mesh whose shapes ride on the bones of a skeleton.
class USkeletalMesh : public UMesh {
    DECLARE_CLASS(USkeletalMesh, UMesh)
public:
    TObjectPtr<USkeleton> Skeleton;
};
