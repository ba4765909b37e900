/*
 * Turns the shapes of a mesh into triangles with normals, colours and outline edges, grouped by
 * bone. The constructor sends each shape through BuildShape, which skins its rings or cuts its
 * plate, and then finds edges, smooths normals, paints and moves the result into the space of the
 * bone. The order matters: edges and smooth normals need the finished faces, and the colours need
 * the shape before it is turned.
 */
#include "World/Visual/MeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The corners must run counter-clockwise as seen from outside, so that the normal points outward.
// A triangle that names a vertex twice has no area and is dropped.
void AddFace(FShapeGeometry& Geometry, int32 A, int32 B, int32 C) {
    if (A == B || B == C || A == C) return;
    const FVector Origin = Geometry.Vertices[A].Position;
    const FVector Area = (Geometry.Vertices[B].Position - Origin).Cross(Geometry.Vertices[C].Position - Origin);
    Geometry.Faces.push_back({{A, B, C}, Area.GetSafeNormal()});
}

int32 AddVertex(FShapeGeometry& Geometry, FVector Position) {
    Geometry.Vertices.push_back({Position});
    return static_cast<int32>(Geometry.Vertices.size()) - 1;
}

/// The ring's vertices from the start of the arc to its end. A whole ring ends where it starts.
std::vector<int32> AddRing(FShapeGeometry& Geometry, const FShapeRing& Ring, bool bWhole) {
    const FShape& Shape = Geometry.Shape;
    const int32 Sides = std::max(Shape.Sides, 1);
    // A ring shrunk to a point repeats its one vertex, so that it has Sides + 1 entries like any
    // other and SkinRings can pair them up.
    if (Ring.Radius.X == 0 && Ring.Radius.Y == 0) return std::vector(Sides + 1, AddVertex(Geometry, Ring.Center));

    std::vector<int32> Indices;
    // With 8 sides, a whole ring makes 8 vertices, 45 degrees apart, while an arc from 0 to 180
    // makes 9, 22.5 degrees apart.
    for (int32 Side = 0; Side < (bWhole ? Sides : Sides + 1); ++Side) {
        const float Degrees = std::lerp(Shape.Arc.X, Shape.Arc.Y, static_cast<float>(Side) / static_cast<float>(Sides));
        const float Angle = DegreesToRadians(Degrees);
        const FVector Spoke{std::cos(Angle) * Ring.Radius.X, std::sin(Angle) * Ring.Radius.Y, 0};
        Indices.push_back(AddVertex(Geometry, Ring.Center + Spoke));
    }
    // Both sides of the seam share this vertex, so FindEdges meets two faces there and no open
    // border.
    if (bWhole) Indices.push_back(Indices.front());
    return Indices;
}

void SkinRings(FShapeGeometry& Geometry) {
    const bool bWhole = Geometry.Shape.Arc.Y - Geometry.Shape.Arc.X >= 360;
    Geometry.bTwoSided = !bWhole && !Geometry.Shape.bOneSided;
    std::vector<int32> Below;
    for (const FShapeRing& Ring : Geometry.Shape.Rings) {
        std::vector<int32> Above = AddRing(Geometry, Ring, bWhole);
        for (size_t Side = 1; Side < Below.size(); ++Side) {
            // Each side between two rings takes two triangles. Toward a point ring one of them
            // collapses, and AddFace drops it.
            AddFace(Geometry, Below[Side - 1], Below[Side], Above[Side]);
            AddFace(Geometry, Below[Side - 1], Above[Side], Above[Side - 1]);
        }
        Below = std::move(Above);
    }
}

/// Positive when the way from A over B to C turns counter-clockwise.
float Turn(FVector2D A, FVector2D B, FVector2D C) {
    return (B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X);
}

std::vector<FVector2D> CounterClockwise(std::vector<FVector2D> Points) {
    float Area = 0;
    // The fan from the first point sums signed areas, and whatever it covers outside a hollow
    // outline cancels out. The square (0,0), (0,1), (1,1), (1,0) gives -1 - 1 = -2 and is
    // reversed.
    for (size_t Index = 2; Index < Points.size(); ++Index) Area += Turn(Points[0], Points[Index - 1], Points[Index]);
    if (Area < 0) std::ranges::reverse(Points);
    return Points;
}

/// Cuts off, again and again, the corner whose cut is shortest among those that hold no other point.
std::vector<std::array<int32, 3>> Triangulate(const std::vector<FVector2D>& Points) {
    std::vector<int32> Left(Points.size());
    std::iota(Left.begin(), Left.end(), 0);
    const auto CornerAt = [&](size_t Index) {
        // Index is a place in Left, while the result holds indices into Points. Adding the size
        // first keeps place 0 from wrapping below zero.
        return std::array{Left[(Index + Left.size() - 1) % Left.size()], Left[Index], Left[(Index + 1) % Left.size()]};
    };
    const auto CutLength = [&](int32 Tip) {
        const auto Corner = CornerAt(Tip);
        const FVector2D A = Points[Corner[0]], B = Points[Corner[1]], C = Points[Corner[2]];
        const auto IsInside = [&](int32 Other) {
            const FVector2D Point = Points[Other];
            return std::ranges::count(Corner, Other) == 0 && Turn(A, B, Point) >= 0 && Turn(B, C, Point) >= 0 &&
                   Turn(C, A, Point) >= 0;
        };
        // Hollow and straight corners, and those that hold another point, count as infinitely
        // long. Should all be so, min_element yields the first, and the loop still ends, since
        // each pass removes one point.
        return Turn(A, B, C) <= 0 || std::ranges::any_of(Left, IsInside) ? INFINITY : (C - A).Size();
    };

    std::vector<std::array<int32, 3>> Triangles;
    while (Left.size() >= 3) {
        std::vector<float> Lengths;
        for (size_t Tip = 0; Tip < Left.size(); ++Tip) Lengths.push_back(CutLength(static_cast<int32>(Tip)));
        const auto Best = std::ranges::min_element(Lengths) - Lengths.begin();
        Triangles.push_back(CornerAt(Best));
        Left.erase(Left.begin() + Best);
    }
    return Triangles;
}

void CutPlate(FShapeGeometry& Geometry) {
    const std::vector<FVector2D> Points = CounterClockwise(Geometry.Shape.Points);
    const auto Triangles = Triangulate(Points);
    const float Half = Geometry.Shape.Thickness / 2;
    Geometry.bFaceted = true;
    // A plate without thickness is a single sheet, seen from both sides.
    Geometry.bTwoSided = Half <= 0;
    // Front vertex i is Points[i] moved by Half along X; its twin on the back, if there is one, is
    // Count + i.
    for (const FVector2D Point : Points) AddVertex(Geometry, {Half, Point.X, Point.Y});

    // The walls come first, since in a hollow outline the front may hide some of them.
    if (Half > 0) {
        const int32 Count = static_cast<int32>(Points.size());
        for (const FVector2D Point : Points) AddVertex(Geometry, {-Half, Point.X, Point.Y});
        for (int32 From = 0; From < Count; ++From) {
            const int32 To = (From + 1) % Count;
            AddFace(Geometry, From, Count + From, Count + To);
            AddFace(Geometry, From, Count + To, To);
        }
        // The back takes its corners in reverse, so that its normals point along -X.
        for (const auto& [A, B, C] : Triangles) AddFace(Geometry, Count + C, Count + B, Count + A);
    }
    for (const auto& [A, B, C] : Triangles) AddFace(Geometry, A, B, C);
}

void FindEdges(FShapeGeometry& Geometry) {
    std::map<std::pair<int32, int32>, FShapeGeometry::FEdge> Edges;
    for (int32 Face = 0; Face < std::ssize(Geometry.Faces); ++Face) {
        const auto& Corners = Geometry.Faces[Face].Corners;
        for (size_t Corner = 0; Corner < Corners.size(); ++Corner) {
            const int32 From = Corners[Corner];
            const int32 To = Corners[(Corner + 1) % Corners.size()];
            // Neighbouring faces may name the ends of a shared edge in opposite order, so the key
            // puts the smaller index first.
            const auto [Found, bNew] = Edges.try_emplace(std::minmax(From, To), FShapeGeometry::FEdge{From, To, Face});
            if (!bNew) Found->second.OtherFace = Face;
        }
    }
    for (const auto& [Ends, Edge] : Edges) {
        // An edge with a single face is kept, and testing OtherFace first avoids a lookup at -1. A
        // dot product above 0.9999 means less than about 0.8 degrees between the normals, as at
        // the diagonal of a flat quad.
        const bool bInsideFlatPart = Edge.OtherFace >= 0 && Geometry.Faces[Edge.Face].Normal.Dot(
                                                                Geometry.Faces[Edge.OtherFace].Normal) > 0.9999f;
        if (!bInsideFlatPart) Geometry.Edges.push_back(Edge);
    }
}

/// Faces count by their angle at a vertex, so that the way a four-sided face was halved does not show.
void SmoothNormals(FShapeGeometry& Geometry) {
    for (const FShapeGeometry::FFace& Face : Geometry.Faces) {
        for (size_t Corner = 0; Corner < 3; ++Corner) {
            FShapeGeometry::FVertex& Vertex = Geometry.Vertices[Face.Corners[Corner]];
            const auto Toward = [&](size_t Step) {
                return (Geometry.Vertices[Face.Corners[(Corner + Step) % 3]].Position - Vertex.Position)
                    .GetSafeNormal();
            };
            // The corner of a square adds 90 degrees, whether one triangle covers it or two with
            // 45 each. The clamp stops rounding from pushing acos out of its domain, which would
            // give NaN.
            Vertex.Normal += Face.Normal * std::acos(std::clamp(Toward(1).Dot(Toward(2)), -1.f, 1.f));
        }
    }
    for (FShapeGeometry::FVertex& Vertex : Geometry.Vertices) Vertex.Normal = Vertex.Normal.GetSafeNormal();
}

void Colorize(FShapeGeometry& Geometry) {
    // A halo has no vertices, and minmax needs at least one.
    if (Geometry.Vertices.empty()) return;
    const FShape& Shape = Geometry.Shape;
    const auto [Lowest, Highest] =
        std::ranges::minmax(Geometry.Vertices, {}, [](const auto& Vertex) { return Vertex.Position.Z; });
    // The lower bound avoids a division by zero for a shape without height, which then takes Color
    // throughout.
    const float Height = std::max(Highest.Position.Z - Lowest.Position.Z, 0.001f);
    for (FShapeGeometry::FVertex& Vertex : Geometry.Vertices)
        Vertex.Color =
            Lerp(Shape.Color, Shape.TopColor.value_or(Shape.Color), (Vertex.Position.Z - Lowest.Position.Z) / Height);
}

void PlaceOnBone(FShapeGeometry& Geometry) {
    const FShape& Shape = Geometry.Shape;
    FVector Sum;
    for (FShapeGeometry::FVertex& Vertex : Geometry.Vertices) {
        Vertex.Position = Shape.Location + Shape.Rotation.RotateVector(Vertex.Position);
        Vertex.Normal = Shape.Rotation.RotateVector(Vertex.Normal);
        Sum += Vertex.Position;
    }
    for (FShapeGeometry::FFace& Face : Geometry.Faces) Face.Normal = Shape.Rotation.RotateVector(Face.Normal);
    Geometry.Front = Shape.Rotation.Vector();
    Geometry.Center = Geometry.Vertices.empty() ? Shape.Location : Sum / static_cast<float>(Geometry.Vertices.size());
    Geometry.Anchor = Geometry.Center;
    // With no vertices to measure, a halo keeps this radius.
    Geometry.Radius = Shape.Halo;
    for (const FShapeGeometry::FVertex& Vertex : Geometry.Vertices)
        Geometry.Radius = std::max(Geometry.Radius, (Vertex.Position - Geometry.Center).Size());
}

FShapeGeometry BuildShape(const FShape& Shape) {
    FShapeGeometry Geometry{.Shape = Shape, .bFaceted = Shape.bFaceted};
    // Points win over Rings. A shape with neither passes through SkinRings and stays without
    // faces.
    if (Shape.Points.empty())
        SkinRings(Geometry);
    else
        CutPlate(Geometry);
    FindEdges(Geometry);
    SmoothNormals(Geometry);
    Colorize(Geometry);
    PlaceOnBone(Geometry);
    return Geometry;
}

}  // namespace

FMeshGeometry::FMeshGeometry(std::span<const FShape> Shapes) {
    for (const FShape& Shape : Shapes) {
        auto Group = std::ranges::find(Groups, Shape.Bone, &FGroup::Bone);
        if (Group == Groups.end()) Group = Groups.insert(Group, {Shape.Bone});
        FShapeGeometry Geometry = BuildShape(Shape);
        // A coating takes depth and bias from the previous shape on the same bone, so a chain of
        // coatings sorts with the shape beneath them all. The first shape of a group has nothing
        // to lie on and keeps its own values.
        if (Shape.bCoating && !Group->Shapes.empty()) {
            Geometry.Anchor = Group->Shapes.back().Anchor;
            Geometry.Shape.Bias = Group->Shapes.back().Shape.Bias;
        }
        Group->Shapes.push_back(std::move(Geometry));
    }
}
