#pragma once

#include "World/Visual/Material.h"

#include <memory>

struct FMeshGeometry;

/// How a surface takes the light. Flat ignores it; Glow ignores it and the fog too.
DECLARE_ENUM(ESurface, Matte, Metal, Flat, Glow);

/// Backdrop and Ground are painted in the order of their shapes, under all shadows; Solid is sorted by depth.
DECLARE_ENUM(ESceneLayer, Backdrop, Ground, Solid);

/// An elliptic cross-section of a shape, at right angles to the shape's Z axis.
struct FShapeRing {
    DECLARE_STRUCT(FShapeRing)
    FVector Center;
    FVector2D Radius;
};

/// One piece of a mesh, in one of three forms: a solid skinned over Rings, a plate cut along Points, or a Halo.
struct FShape {
    DECLARE_STRUCT(FShape)
    /// The bone that carries the shape; none for the component itself.
    FName Bone;
    FVector Location;
    FRotator Rotation;

    /// From the bottom up. An end is open unless its radius is zero.
    std::vector<FShapeRing> Rings;
    int32 Sides = 8;
    /// The part of each ring that is skinned, in degrees from X toward Y. A partial shell shows its inside too.
    FVector2D Arc{0, 360};
    bool bFaceted = false;

    /// An outline in the shape's YZ plane, as (Y, Z), which must not cross itself.
    std::vector<FVector2D> Points;
    float Thickness = 0;

    /// The radius of a soft light that faces the camera.
    float Halo = 0;

    FLinearColor Color{1, 1, 1, 1};
    /// When set, the colour runs from Color at the bottom of the shape to this at its top.
    std::optional<FLinearColor> TopColor;
    ESurface Surface = ESurface::Matte;
    /// The width of the drawn outline in world units; 0 for none.
    float Ink = 0;
    /// Sorts the shape as if it were this much nearer.
    float Bias = 0;
    /// The shape lies on the one before it, like paint or clothing, and is always drawn right after it.
    bool bCoating = false;
    /// Shows the shape only from the side that its X axis points to, as befits a face or a badge.
    bool bOneSided = false;
};

/// A model made of shapes. The shapes of one bone are sorted as a group, at the depth of the first of them.
class UMesh : public UObject {
    DECLARE_CLASS(UMesh, UObject)
public:
    /// Built on first use, so the shapes must not change once the mesh was drawn.
    const FMeshGeometry& GetGeometry() const;

    std::vector<FShape> Shapes;
    ESceneLayer Layer = ESceneLayer::Solid;
    /// The radius of the soft shadow under the bone of the first shape; 0 for none.
    float ShadowRadius = 0;
    TObjectPtr<UMaterialInterface> Material;

private:
    mutable std::shared_ptr<const FMeshGeometry> m_Geometry;
};

class UStaticMesh : public UMesh {
    DECLARE_CLASS(UStaticMesh, UMesh)
};
