/*
 * Turns the shapes of a mesh into shaded, outlined triangles for the scene builder. AddMesh
 * creates one painter per mesh and hands it each bone's group of shapes with that bone's
 * transform. The painter moves a group to view space, drops what is out of sight and paints the
 * rest from far to near. For each shape it first shades the vertices and finds which faces are
 * turned to the camera, since faces and outlines depend on both. The group goes into the final
 * sort at a single depth, so its shapes stay together.
 */
#include "World/Visual/MeshGeometry.h"
#include "World/Visual/SceneBuilder.h"

#include <algorithm>
#include <cmath>

namespace {

/// Outlines are a very dark shade of what they surround, which reads softer than black.
constexpr float InkBrightness = 0.2f;
// The alpha is 0 because this is added to the ink's colour, whose own alpha should stay.
constexpr FLinearColor InkBase{0.03f, 0.02f, 0.06f, 0};
/// The lit ball for metal is darker than white, to leave room for its highlight.
constexpr float MetalBoost = 1.24f;
constexpr float InsideBrightness = 0.62f;

FLinearColor Scaled(const FLinearColor& Color, float Factor) {
    // The multiplication scales the alpha as well, so it is put back.
    return (Color * Factor).WithAlpha(Color.A);
}

/// Moves toward Over as far as Amount says, keeping the alpha.
FLinearColor Overlaid(const FLinearColor& Color, const FLinearColor& Over, float Amount) {
    return Lerp(Color, Over.WithAlpha(Color.A), std::clamp(Amount, 0.f, 1.f));
}

}  // namespace

/// Paints the shapes of one mesh, a bone at a time.
class FSceneBuilder::FShapePainter {
public:
    static EPass PassOf(ESceneLayer Layer) {
        return Layer == ESceneLayer::Solid    ? EPass::Solid
               : Layer == ESceneLayer::Ground ? EPass::Ground
                                              : EPass::Backdrop;
    }

    FShapePainter(FSceneBuilder& Scene, const UMesh& Mesh, const FMaterialLook& Look, bool bScenery)
        : m_Scene(Scene), m_Layer(Mesh.Layer), m_Look(Look), m_bScenery(bScenery) {}

    void PaintGroup(const FMeshGeometry::FGroup& Group, const FTransform& Bone) {
        // The bone's transform is reduced to an origin and three axes in view space, so each
        // vertex afterwards costs only a weighted sum. The axes keep the bone's scale.
        m_Origin = m_Scene.ToView(Bone.TransformPosition({0, 0, 0}));
        m_Axes = {m_Scene.RotateToView(Bone.TransformVector({1, 0, 0})),
                  m_Scene.RotateToView(Bone.TransformVector({0, 1, 0})),
                  m_Scene.RotateToView(Bone.TransformVector({0, 0, 1}))};
        // Where one number has to do, for radii, ink widths and biases, the longest axis counts: a
        // scale of (1, 2, 1) gives 2.
        m_Scale = std::max({m_Axes[0].Size(), m_Axes[1].Size(), m_Axes[2].Size()});

        m_Order.clear();
        for (const FShapeGeometry& Shape : Group.Shapes)
            if (IsSeen(Shape)) m_Order.push_back({DepthOf(Shape), &Shape});
        std::ranges::stable_sort(m_Order, std::greater{}, &FSortedShape::Depth);

        // The first shape sets the depth for the whole group, even when it is out of sight itself,
        // so a group must not be empty.
        const float GroupDepth = DepthOf(Group.Shapes.front());
        const EPass Pass = PassOf(m_Layer);
        // Paint runs before EndItem, being its argument, so the item closes over the triangles
        // just emitted. With equal depths, the stable sort in Finish keeps the order made here.
        for (const FSortedShape& Sorted : m_Order) m_Scene.EndItem(Pass, GroupDepth, Paint(*Sorted.Geometry));
    }

private:
    struct FSortedShape {
        float Depth;
        const FShapeGeometry* Geometry;
    };

    // The result has the bone's scale in it and is not of unit length; Shade normalises where that
    // matters.
    FVector Direction(FVector Local) const { return m_Axes[0] * Local.X + m_Axes[1] * Local.Y + m_Axes[2] * Local.Z; }
    FVector Position(FVector Local) const { return m_Origin + Direction(Local); }

    float DepthOf(const FShapeGeometry& Geometry) const {
        // A bias brings a shape nearer, so it is painted later. Outside the solid layer all depths
        // are 0, and the shapes keep the mesh's order.
        return m_Layer == ESceneLayer::Solid ? Position(Geometry.Anchor).X - Geometry.Shape.Bias * m_Scale : 0;
    }

    bool IsSeen(const FShapeGeometry& Geometry) const {
        const FVector Center = Position(Geometry.Center);
        // The eye is the origin of view space, so Center is also the line of sight, and a front
        // that does not point against it is turned away.
        const bool bTurnedAway =
            Geometry.Shape.bOneSided && Geometry.Shape.Rings.empty() && Direction(Geometry.Front).Dot(Center) >= 0;
        return !bTurnedAway && m_Scene.IsInSight(Center, Geometry.Radius * m_Scale);
    }

    /// Emits the shape's triangles, and says what they are to be painted with.
    FDrawStyle Paint(const FShapeGeometry& Geometry) {
        const FShape& Shape = Geometry.Shape;
        // A halo is a single glow that faces the camera; the shape's faces and edges are not
        // painted.
        if (Shape.Halo > 0) {
            const float Radius = Shape.Halo * m_Scale;
            m_Scene.EmitCell(EAtlasCell::Glow, Position(Geometry.Center), {0, Radius, 0}, {0, 0, Radius},
                             ApplyLook(Shape.Color, Shape.Surface));
            return {.bAtlas = true, .bAdditive = true};
        }

        m_Vertices.clear();
        for (const FShapeGeometry::FVertex& Vertex : Geometry.Vertices)
            m_Vertices.push_back(Shade(Shape, Position(Vertex.Position), Direction(Vertex.Normal), Vertex.Color));
        FindFacing(Geometry);
        // Faces turned away come first, with their outlines, so the near side then covers them.
        for (const bool bFront : {false, true}) {
            if (!bFront && !Geometry.bTwoSided) continue;
            PaintFaces(Geometry, bFront);
            PaintOutline(Geometry, bFront);
        }
        // Large flat areas are painted much faster without a texture; small ones would only break up the batch.
        return {.bAtlas = m_Layer == ESceneLayer::Solid || IsLit(Shape.Surface) || Shape.Ink > 0};
    }

    static bool IsLit(ESurface Surface) { return Surface == ESurface::Matte || Surface == ESurface::Metal; }

    FLinearColor ApplyLook(FLinearColor Color, ESurface Surface) const {
        // The flash comes after grey and tint, so these do not weaken it.
        Color = Overlaid(Desaturate(Color, m_Look.Grey) * m_Look.Tint, m_Look.Flash, m_Look.Flash.A);
        Color.A *= m_Look.Opacity;
        // Glowing surfaces shine through the fog unchanged.
        return m_bScenery && Surface != ESurface::Glow ? m_Scene.Fogged(Color) : Color;
    }

    FViewVertex Shade(const FShape& Shape, FVector ViewPosition, FVector ViewNormal, FLinearColor Color) const {
        if (!m_Look.Repaints.empty()) Color = m_Look.Repainted(Color);
        // Unlit surfaces look up the middle of the white cell, so their colour is the same with
        // the atlas as without it.
        if (!IsLit(Shape.Surface))
            return {ViewPosition, PackColor(ApplyLook(Color, Shape.Surface)),
                    FSceneAtlas::Locate(EAtlasCell::White, 0, 0)};

        const FVector Normal = ViewNormal.GetSafeNormal();
        const bool bMetal = Shape.Surface == ESurface::Metal;
        // This is 0 where the surface faces the camera and 1 where it is seen edge-on: a normal
        // with X = -0.6 gives 0.4.
        const float Edge = 1 - std::abs(Normal.X);
        Color = Scaled(Color * m_Scene.m_Ambient, bMetal ? MetalBoost : 1);
        // The sky's rim light falls only on surfaces turned to the right, and squaring keeps it
        // narrow: 0.4 becomes 0.16.
        if (!m_bScenery)
            Color = Overlaid(Color, m_Scene.m_Rim, m_Scene.m_Rim.A * Edge * Edge * std::max(0.f, Normal.Y));
        Color = Overlaid(Color, m_Look.Rim, m_Look.Rim.A * Edge);
        // The normal's sideways and upward parts pick the point on the lit ball, so a surface that
        // looks straight at the camera gets the ball's centre.
        return {ViewPosition, PackColor(ApplyLook(Color, Shape.Surface)),
                FSceneAtlas::Locate(bMetal ? EAtlasCell::Metal : EAtlasCell::Matte, Normal.Y, Normal.Z)};
    }

    void FindFacing(const FShapeGeometry& Geometry) {
        // A mirrored bone reverses the winding of its faces. The product of its axes is then
        // negative too, which cancels that out.
        const float Handedness = m_Axes[0].Cross(m_Axes[1]).Dot(m_Axes[2]);
        m_Facing.clear();
        for (const FShapeGeometry::FFace& Face : Geometry.Faces) {
            const FVector A = m_Vertices[Face.Corners[0]].Position;
            const FVector Area =
                (m_Vertices[Face.Corners[1]].Position - A).Cross(m_Vertices[Face.Corners[2]].Position - A);
            // The eye is at the origin, so the sign tells on which side of the face's plane it
            // lies. A face seen exactly edge-on gives 0 and counts as turned away.
            m_Facing.push_back(Area.Dot(A) * Handedness < 0);
        }
    }

    /// A vertex as it looks on one face, from the side that the camera sees.
    FViewVertex CornerOf(const FShapeGeometry& Geometry, int32 Face, int32 Vertex) const {
        const bool bFront = m_Facing[Face];
        // Front faces of smooth shapes share their vertices' shading. Faceted ones need the face's
        // normal, and back faces the reversed one, so those are shaded anew.
        if (!IsLit(Geometry.Shape.Surface) || (bFront && !Geometry.bFaceted)) return m_Vertices[Vertex];
        const FShapeGeometry::FVertex& Source = Geometry.Vertices[Vertex];
        const FVector Normal = Direction(Geometry.bFaceted ? Geometry.Faces[Face].Normal : Source.Normal);
        // The back of a shape without Points is taken as its inside and darkened.
        const bool bInside = !bFront && Geometry.Shape.Points.empty();
        return Shade(Geometry.Shape, m_Vertices[Vertex].Position, bFront ? Normal : -Normal,
                     Scaled(Source.Color, bInside ? InsideBrightness : 1));
    }

    void PaintFaces(const FShapeGeometry& Geometry, bool bFront) {
        for (int32 Face = 0; Face < std::ssize(Geometry.Faces); ++Face) {
            if (m_Facing[Face] != bFront) continue;
            const auto& [A, B, C] = Geometry.Faces[Face].Corners;
            m_Scene.EmitTriangle(CornerOf(Geometry, Face, A), CornerOf(Geometry, Face, B), CornerOf(Geometry, Face, C));
        }
    }

    /// Inks the outline of the faces that are turned one way, or else just softens it.
    void PaintOutline(const FShapeGeometry& Geometry, bool bFront) {
        for (const FShapeGeometry::FEdge& Edge : Geometry.Edges) {
            const bool bOpen = Edge.OtherFace < 0;
            // An edge with one face is outlined along with that face. An edge between two faces is
            // on the outline only where one is turned to the camera and the other away, and it is
            // drawn once, with the front.
            const bool bOnOutline =
                bOpen ? m_Facing[Edge.Face] == bFront : bFront && m_Facing[Edge.Face] != m_Facing[Edge.OtherFace];
            if (!bOnOutline) continue;
            // Project divides by the distance, and unlike the faces these edges are not cut at the
            // near plane.
            if (std::min(m_Vertices[Edge.From].Position.X, m_Vertices[Edge.To].Position.X) < NearPlane) continue;
            if (Geometry.Shape.Ink > 0)
                PaintInk(Geometry.Shape, m_Vertices[Edge.From], m_Vertices[Edge.To]);
            else
                PaintFringe(Geometry, Edge, m_Facing[Edge.Face] == bFront ? Edge.Face : Edge.OtherFace);
        }
    }

    void PaintInk(const FShape& Shape, const FViewVertex& Start, const FViewVertex& End) {
        const FDrawVertex From = m_Scene.Project(Start);
        const FDrawVertex To = m_Scene.Project(End);
        // Half a pixel on either side is where the line fades out.
        const float Reach = Shape.Ink * m_Scale * m_Scene.m_FocalLength / Start.Position.X / 2 + 0.5f;
        // The direction is scaled to the line's half-width in pixels, so Side and Overhang count
        // in half-widths.
        const FVector2D Along = FVector2D{To.X - From.X, To.Y - From.Y}.GetSafeNormal() * Reach;
        FLinearColor Color =
            Overlaid(Scaled(m_Look.Repainted(Shape.Color), InkBrightness) + InkBase, m_Look.Rim, m_Look.Rim.A);
        const auto Packed = PackColor(ApplyLook(Color, Shape.Surface));
        const auto Corner = [&](const FDrawVertex& Point, float Overhang, float Side) {
            // This Y makes the coverage (1 - |Side|) * Reach, the distance to the line's border in
            // pixels, so the fade is one pixel wide at any thickness. A reach of 2.5 gives Y =
            // -0.2 and a divisor of 0.4. Below a reach of 1, Y stops at 1 to stay in the cell.
            const FVector2D UV = FSceneAtlas::Locate(EAtlasCell::Line, Side, std::min(1.f, 2 / Reach - 1));
            return FDrawVertex{Point.X + Along.X * Overhang - Along.Y * Side,
                               Point.Y + Along.Y * Overhang + Along.X * Side, Packed, UV.X, UV.Y};
        };
        // The line runs past both ends by 0.3 of its half-width, which closes the notches where
        // outline segments meet at an angle.
        m_Scene.EmitQuad({Corner(From, -0.3f, -1), Corner(From, -0.3f, 1), Corner(To, 0.3f, 1), Corner(To, 0.3f, -1)});
    }

    /// Lets a face fade out over the pixel beyond its edge.
    void PaintFringe(const FShapeGeometry& Geometry, const FShapeGeometry::FEdge& Edge, int32 Face) {
        const auto& [A, B, C] = Geometry.Faces[Face].Corners;
        const FVector Start = m_Vertices[Edge.From].Position;
        // Taking the edge's two indices from the sum of all three leaves the third corner: 4 + 7 +
        // 9 - 4 - 9 = 7.
        const FVector Inner = m_Vertices[A + B + C - Edge.From - Edge.To].Position;
        // The plane through the eye and the edge meets the screen in the edge's line, even if the face is cut off.
        const FVector Plane = Start.Cross(m_Vertices[Edge.To].Position);
        // The sign of the third corner tells which side of the plane the face is on, and the
        // fringe goes to the other. Z is negated because screen Y grows downward.
        const FVector2D Outward = FVector2D{Plane.Y, -Plane.Z}.GetSafeNormal() * (Plane.Dot(Inner) > 0 ? -1.f : 1.f);
        const auto Faded = [&](FDrawVertex Vertex) {
            Vertex.X += Outward.X;
            Vertex.Y += Outward.Y;
            Vertex.Color[3] = 0;
            return Vertex;
        };
        // The corners are shaded as on the face itself, so the fringe continues its colour without
        // a seam.
        const FDrawVertex From = m_Scene.Project(CornerOf(Geometry, Face, Edge.From));
        const FDrawVertex To = m_Scene.Project(CornerOf(Geometry, Face, Edge.To));
        m_Scene.EmitQuad({From, To, Faded(To), Faded(From)});
    }

    // The painter holds references to the scene and the look, so both must outlive it.
    FSceneBuilder& m_Scene;
    ESceneLayer m_Layer;
    const FMaterialLook& m_Look;
    bool m_bScenery;

    /// From the space of the bone being painted to view space.
    FVector m_Origin;
    std::array<FVector, 3> m_Axes;
    float m_Scale = 1;

    std::vector<FSortedShape> m_Order;
    // One entry for each vertex of the shape being painted, in the order of its geometry; m_Facing
    // does the same for the faces. Both are refilled for each shape and keep their memory.
    std::vector<FViewVertex> m_Vertices;
    std::vector<bool> m_Facing;
};

void FSceneBuilder::AddMesh(const UMesh& Mesh, const FBoneLocator& LocateBone, const FMaterialLook& Look,
                            bool bScenery) {
    // A fully transparent mesh, or one for the other part, is left out before any work is done on
    // its geometry.
    if (Look.Opacity * Look.Tint.A <= 0 || !Keeps(FShapePainter::PassOf(Mesh.Layer))) return;
    FShapePainter Painter(*this, Mesh, Look, bScenery);
    for (const FMeshGeometry::FGroup& Group : Mesh.GetGeometry().Groups)
        Painter.PaintGroup(Group, LocateBone(Group.Bone));
}
