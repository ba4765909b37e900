#pragma once

#include "World/Visual/Mesh.h"

#include <array>
#include <span>

/// The triangles of one shape, in the space of its bone.
struct FShapeGeometry {
    struct FVertex {
        FVector Position;
        FVector Normal;
        FLinearColor Color;
    };
    struct FFace {
        std::array<int32, 3> Corners;
        FVector Normal;
    };
    /// An edge lies on the outline when exactly one of its faces is turned to the camera, or when it has only one.
    struct FEdge {
        int32 From;
        int32 To;
        int32 Face;
        int32 OtherFace = -1;
    };

    FShape Shape;
    FVector Center;
    /// Of a ball around Center that holds the shape.
    float Radius = 0;
    /// The point whose depth the shape is sorted by.
    FVector Anchor;
    /// The shape's own X axis.
    FVector Front;
    /// Whether the backs of the faces can be seen.
    bool bTwoSided = false;
    bool bFaceted = false;
    std::vector<FVertex> Vertices;
    std::vector<FFace> Faces;
    std::vector<FEdge> Edges;
};

struct FMeshGeometry {
    struct FGroup {
        FName Bone;
        std::vector<FShapeGeometry> Shapes;
    };

    explicit FMeshGeometry(std::span<const FShape> Shapes);

    /// In the order in which the bones are first named.
    std::vector<FGroup> Groups;
};
