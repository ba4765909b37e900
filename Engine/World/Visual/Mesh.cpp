/*
 * Reflects the fields of shapes and meshes, and hands out the triangles of a mesh, built once from
 * its Shapes and then kept.
 */
#include "World/Visual/Mesh.h"

#include "World/Visual/MeshGeometry.h"
#include "World/Visual/SkeletalMesh.h"

REFLECT(FShapeRing) {
    FIELDS(Center, Radius);
}

REFLECT(FShape) {
    FIELDS(Bone, Location, Rotation, Rings, Sides, Arc, bFaceted, Points, Thickness, Halo, Color, TopColor, Surface,
           Ink, Bias, bCoating, bOneSided);
}

REFLECT(UMesh) {
    FIELDS(Shapes, Layer, ShadowRadius, Material);
}

REFLECT(UStaticMesh) {}

REFLECT(USkeletalMesh) {
    FIELD(Skeleton);
}

const FMeshGeometry& UMesh::GetGeometry() const {
    // Later changes to Shapes do not reach this cache.
    if (!m_Geometry) m_Geometry = std::make_shared<FMeshGeometry>(Shapes);
    return *m_Geometry;
}
