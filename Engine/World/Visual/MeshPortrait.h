#pragma once

#include "UI/Texture.h"
#include "World/EngineTypes.h"
#include "World/Visual/DrawList.h"

class UAnimSequenceBase;
class USkeletalMesh;

/// A picture of a figure. Its SVG gives the size and the backdrop, and the figure is drawn over that.
class UMeshPortrait : public UTexture2D {
    DECLARE_CLASS(UMeshPortrait, UTexture2D)
public:
    /// The figure alone, for a picture of that many pixels.
    FDrawList DrawFigure(FVector2D Size) const;

    TObjectPtr<USkeletalMesh> Mesh;
    /// The figure stands as at the start of this animation.
    TObjectPtr<UAnimSequenceBase> Pose;
    /// In the space of the mesh.
    FViewInfo View;
};
