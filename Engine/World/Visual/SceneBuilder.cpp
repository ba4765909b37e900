/*
 * Projects what a camera sees into screen triangles on the CPU and orders them for painting. Each
 * Add method emits triangles in view space, which are cut at the near plane, projected and stored,
 * and then closes them with EndItem as one run with a pass and a depth. Colours are final when
 * emitted, so fog, ambient and rim light must be set before anything that uses them. Finish sorts
 * the runs, drops unwanted shadows and leaves out the sky where opaque scenery hides it.
 */
#include "World/Visual/SceneBuilder.h"

#include "World/Visual/Atmosphere.h"
#include "World/Visual/PrimitiveComponent.h"
#include "World/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Effects sort this much nearer than they are, or a spark on a chest would be lost inside it.
constexpr float EffectBias = 40;
constexpr float HighestShadowCaster = 500;

/// How near a pixel's centre may come to an edge and still be taken as inside. The rasteriser rounds corners to a
/// fraction of a pixel.
constexpr float CoverageMargin = 1.f / 32;

// Asking this of the three corners is enough for a whole triangle: the opaque part of the atlas is
// a rectangle, so a blend of points in it stays in it.
bool IsOpaque(const FDrawStyle& Style, const FDrawVertex& Vertex) {
    return Vertex.Color[3] == 255 && (!Style.bAtlas || FSceneAtlas::IsOpaqueAt(Vertex.U, Vertex.V));
}

/// Where the row through Y enters and leaves the triangle, which spans that row.
std::pair<float, float> SpanAt(float Y, const FDrawVertex& A, const FDrawVertex& B, const FDrawVertex& C) {
    // The limits start the wrong way round, so the first crossing replaces both. The caller must
    // pass a row between the triangle's top and bottom, or they stay that way.
    float Left = std::numeric_limits<float>::max(), Right = std::numeric_limits<float>::lowest();
    for (const auto& [From, To] : {std::pair{&A, &B}, {&B, &C}, {&C, &A}}) {
        // Both triangles along an edge compute the same point of it, from the same end.
        const auto [Top, Bottom] = std::minmax(From, To, [](const FDrawVertex* P, const FDrawVertex* Q) {
            return P->Y != Q->Y ? P->Y < Q->Y : P->X < Q->X;
        });
        // A level edge would divide by zero, and its ends belong to the other two edges anyway.
        if (Top->Y == Bottom->Y || Y < Top->Y || Y > Bottom->Y) continue;
        const float X = Top->X + (Y - Top->Y) * (Bottom->X - Top->X) / (Bottom->Y - Top->Y);
        Left = std::min(Left, X);
        Right = std::max(Right, X);
    }
    return {Left, Right};
}

/// Whether a pixel's centre lies between From and To, or within the margin of either.
bool HasCentreNear(float From, float To) {
    // Centres lie at half pixels. From 2.6 to 3.4 this compares 3 with 2 and finds none; from 3.4
    // to 3.6 it compares 3 with 3 and finds 3.5.
    return std::ceil(From - CoverageMargin - 0.5f) <= std::floor(To + CoverageMargin - 0.5f);
}

/// Whether the spans cover the centre of every pixel of a row of that width. Spans that meet are the two sides of one
/// edge, and the rasteriser gives each pixel on it to one of them; where the edge was cut at a border, each side has
/// its own rounding of the cut.
bool CoversRow(std::vector<std::pair<float, float>>& Spans, float Width) {
    constexpr float SameEdge = 1.f / 256;
    std::ranges::sort(Spans);
    // With the spans sorted by their left ends, one sweep is enough: everything from 0 to Reach is
    // covered so far.
    float Reach = 0;
    for (const auto& [Left, Right] : Spans) {
        const bool bMeets = std::abs(Left - Reach) <= SameEdge;
        // Spans that overlap by less than a sixteenth of a pixel are treated like a gap, which
        // matters only if a centre is near. After a reach of 10, a span from 10.2 passes, but one
        // from 10.6 leaves the centre at 10.5 bare.
        if (!bMeets && Left > Reach - 2 * CoverageMargin && HasCentreNear(Reach, Left)) return false;
        Reach = std::max(Reach, Right);
    }
    // The last centre, half a pixel before Width, must be passed by the margin too. A row without
    // spans fails here, as Reach is still 0.
    return Reach >= Width - 0.5f + CoverageMargin;
}

}  // namespace

// The field of view is horizontal: 90 degrees on a width of 1920 give a focal length of 960 /
// tan(45°) = 960. Its clamp keeps the tangent positive and finite.
FSceneBuilder::FSceneBuilder(const FViewInfo& View, FVector2D Size, EPart Part)
    : m_Part(Part),
      m_Location(View.Location),
      m_Axes{View.Rotation.Vector(), View.Rotation.GetRightVector(), View.Rotation.GetUpVector()},
      m_Size(Size),
      m_FocalLength(Size.X / 2 / std::tan(DegreesToRadians(std::clamp(View.FOV, 1.f, 170.f)) / 2)) {}

void FSceneBuilder::AddWorld(const UWorld& World) {
    for (const auto& Parameters : World.GetParameterCollectionInstances()) {
        const float Level = Parameters->GetScalarParameterValue("SuperFogBrightness");
        // The last collection that has a SuperFogValue wins. A value of 1 still leaves 12 percent
        // of the original colour.
        if (const auto Value = Parameters->FindScalar("SuperFogValue")) m_Fog = {Level, Level, Level, *Value * 0.88f};
    }

    const ASky* Sky = nullptr;
    const auto GetDistance = [this](const ASky* Actor) { return Distance(Actor->GetActorLocation(), m_Location); };
    // Scenes that share a world lie far apart, each under the nearest sky.
    for (const ASky* Candidate : World.GetActors<ASky>())
        if (!Candidate->IsHidden() && (!Sky || GetDistance(Candidate) <= GetDistance(Sky))) Sky = Candidate;
    // This comes after the fog, which tints the bands, and before the primitives, which are shaded
    // with the sky's ambient and rim light as they are drawn.
    if (Sky) AddSky(*Sky);

    for (const AActor* Actor : World.GetActors())
        for (const UPrimitiveComponent* Primitive : Actor->GetComponents<UPrimitiveComponent>())
            if (Primitive->IsVisibleInWorld()) Primitive->Draw(*this);
}

void FSceneBuilder::AddSky(const ASky& Sky) {
    // The light is taken over before the early return, because a foreground builder paints no sky
    // but still shades its figures with it.
    m_Ambient = Sky.Ambient;
    m_Rim = Sky.Rim;
    if (Sky.Bands.empty() || !Keeps(EPass::Sky)) return;

    const float Pitch = std::asin(std::clamp(m_Axes[0].Z, -1.f, 1.f));
    // The fill climbs from the bottom edge, and below the first band its colour is plain.
    float Below = m_Size.Y;
    auto BelowColor = PackColor(Fogged(Sky.Bands.front().Color));
    const auto FillUpTo = [&](float Y, std::array<uint8, 4> Color) {
        if (Y < Below)
            EmitQuad({{{0, Y, Color}, {m_Size.X, Y, Color}, {m_Size.X, Below, BelowColor}, {0, Below, BelowColor}}});
        // The start moves even if nothing was drawn. A band below the screen thus still begins the
        // next gradient at its true place, and clipping cuts off the rest. This relies on bands in
        // rising order of elevation.
        Below = Y;
        BelowColor = Color;
    };
    for (const FSkyBand& Band : Sky.Bands) {
        // The limit stays short of a right angle, about 1.57, where the tangent runs off to
        // infinity and changes sign.
        const float Angle = std::clamp(DegreesToRadians(Band.Elevation) - Pitch, -1.5f, 1.5f);
        FillUpTo(std::round(m_Size.Y / 2 - m_FocalLength * std::tan(Angle)), PackColor(Fogged(Band.Color)));
    }
    // The last band's colour goes on to the top of the screen; if that band is already above it,
    // nothing is added.
    FillUpTo(0, BelowColor);
    EndItem(EPass::Sky, 0, {});
}

void FSceneBuilder::AddShadow(FVector Location, float Radius, float Opacity) {
    if (!Keeps(EPass::Shadow)) return;
    // A caster at a height of 250 gets half the strength, and from 500 up the shadow is fully
    // transparent.
    const float Strength = Opacity * std::clamp(1 - Location.Z / HighestShadowCaster, 0.f, 1.f);
    const FVector Center = ToView({Location.X, Location.Y, 0});
    // The smaller disc lies on the larger one, so the middle is darkened twice and the rim once.
    for (const float Size : {1.15f, 0.75f})
        EmitCell(EAtlasCell::Disc, Center, RotateToView({0, Radius * Size, 0}), RotateToView({Radius * Size, 0, 0}),
                 {0.03f, 0.02f, 0.08f, 0.28f * Strength});
    EndItem(EPass::Shadow, 0, {.bAtlas = true});
}

void FSceneBuilder::AddSprite(const FSprite& Sprite, float Angle) {
    const FVector Center = ToView(Sprite.Location);
    const float Cosine = std::cos(Angle) * Sprite.Radius;
    const float Sine = std::sin(Angle) * Sprite.Radius;
    // Both directions have no X part, so the sprite lies parallel to the screen.
    EmitCell(Sprite.Cell, Center, {0, Cosine, Sine}, {0, -Sine, Cosine}, Sprite.Color);
    EndItem(EPass::Solid, Center.X - EffectBias, {.bAtlas = true, .bAdditive = Sprite.bAdditive});
}

void FSceneBuilder::AddGroundSprite(const FSprite& Sprite) {
    EmitCell(Sprite.Cell, ToView(Sprite.Location), RotateToView({0, Sprite.Radius, 0}),
             RotateToView({Sprite.Radius, 0, 0}), Sprite.Color);
    // Greater depths are painted first and ground meshes have depth 0, so -1 puts these sprites on
    // top of the ground.
    EndItem(EPass::Ground, -1, {.bAtlas = true, .bAdditive = Sprite.bAdditive});
}

void FSceneBuilder::AddStreak(const FSprite& Sprite, FVector End) {
    const FVector From = ToView(Sprite.Location);
    const FVector Half = (ToView(End) - From) / 2;
    const FVector Center = From + Half;
    // The width is at right angles to both the streak and the line of sight to its middle, which
    // turns the ribbon's flat side to the camera.
    const FVector Across = Half.Cross(Center).GetSafeNormal() * Sprite.Radius;
    // A line keeps one Y of its cell along its whole length, so its ends are not shaped. At 0.6 it
    // is solid for the inner fifth of its half-width and fades from there to the edge.
    if (Sprite.Cell == EAtlasCell::Line) {
        const auto Corner = [&](float Side, float Along) {
            return FViewVertex{Center + Across * Side + Half * Along, PackColor(Sprite.Color),
                               FSceneAtlas::Locate(EAtlasCell::Line, Side, 0.6f)};
        };
        EmitTriangle(Corner(-1, -1), Corner(1, -1), Corner(1, 1));
        EmitTriangle(Corner(-1, -1), Corner(1, 1), Corner(-1, 1));
    } else {
        // The cell reaches one radius past both ends: a half-length of 10 with a radius of 2
        // becomes 12.
        EmitCell(Sprite.Cell, Center, Across, Half + Half.GetSafeNormal() * Sprite.Radius, Sprite.Color);
    }
    EndItem(EPass::Solid, Center.X - EffectBias, {.bAtlas = true, .bAdditive = Sprite.bAdditive});
}

void FSceneBuilder::AddPicture(const FMaterialLayer& Layer, FVector Center, FVector2D Size) {
    const FVector ViewCenter = ToView(Center);
    const auto Corner = [&](float U, float V) {
        // A layer's position and size are fractions of the picture, measured from its top left. At
        // a picture width of 100, a layer at 0.25 with size 0.5 runs from -25 to 25 around the
        // centre.
        const FVector Offset{0, (Layer.Position.X + U * Layer.Size.X - 0.5f) * Size.X,
                             (0.5f - Layer.Position.Y - V * Layer.Size.Y) * Size.Y};
        return FViewVertex{ViewCenter + Offset, PackColor(Layer.Tint), {U, V}};
    };
    EmitTriangle(Corner(0, 0), Corner(1, 0), Corner(1, 1));
    EmitTriangle(Corner(0, 0), Corner(1, 1), Corner(0, 1));
    EndItem(EPass::Solid, ViewCenter.X, {.Picture = Layer.Texture.Get()});
}

FDrawList FSceneBuilder::Finish() {
    // Within a pass the farthest comes first, and a stable sort keeps the order of equal depths,
    // which the shapes of one bone rely on. Nothing may be added after this: EndItem takes the
    // last item's end as its start, which holds only in the order of emission.
    std::ranges::stable_sort(
        m_Items, [](const FItem& A, const FItem& B) { return A.Pass != B.Pass ? A.Pass < B.Pass : A.Depth > B.Depth; });
    FDrawList List;
    List.Vertices.reserve(m_Triangles.size());
    for (const FItem& Item : m_Items) {
        // Shadows are dropped only here, so DisableShadows works at any time before Finish.
        if (!m_bShadows && Item.Pass == EPass::Shadow) continue;
        const auto Triangles = std::span(m_Triangles).subspan(Item.First, Item.Count);
        if (Item.Pass == EPass::Sky)
            List.AppendAbove(FindSkyline(), Item.Style, Triangles);
        else
            List.Append(Item.Style, Triangles);
    }
    return List;
}

FRect FSceneBuilder::FindDrawnBox(const FViewInfo& View, FVector2D Size,
                                  std::span<const UPrimitiveComponent* const> Primitives) {
    FSceneBuilder Scene(View, Size);
    // Without this the box would stop at the screen's edges. The cut at the near plane remains, so
    // what is behind the camera adds nothing.
    Scene.m_bClipsToScreen = false;
    for (const UPrimitiveComponent* Primitive : Primitives) Primitive->Draw(Scene);
    FVector2D Least{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    FVector2D Most{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const FItem& Item : Scene.m_Items) {
        if (Item.Pass == EPass::Shadow) continue;
        for (const FDrawVertex& Corner : std::span(Scene.m_Triangles).subspan(Item.First, Item.Count)) {
            Least = {std::min(Least.X, Corner.X), std::min(Least.Y, Corner.Y)};
            Most = {std::max(Most.X, Corner.X), std::max(Most.Y, Corner.Y)};
        }
    }
    // The limits are still crossed if no triangle was counted.
    if (Most.X < Least.X) return {};
    return {Least.X, Least.Y, Most.X - Least.X, Most.Y - Least.Y};
}

int32 FSceneBuilder::FindSkyline() const {
    struct FCover {
        int32 FirstRow;
        int32 LastRow;
        const FDrawVertex* Corners;
    };
    const int32 Rows = CeilToInt(m_Size.Y);
    std::vector<FCover> Covers;
    // Only the scenery: the figures' triangles are many and small, and hide no whole row.
    for (const FItem& Item : m_Items) {
        // Additive shapes let the sky shine through, and a picture's own transparency is not known
        // here.
        if ((Item.Pass != EPass::Backdrop && Item.Pass != EPass::Ground) || Item.Style.bAdditive || Item.Style.Picture)
            continue;
        for (size_t First = Item.First; First + 2 < Item.First + Item.Count; First += 3) {
            const FDrawVertex* Corners = &m_Triangles[First];
            if (!std::all_of(Corners, Corners + 3,
                             [&](const FDrawVertex& Corner) { return IsOpaque(Item.Style, Corner); }))
                continue;
            const auto [Top, Bottom] = std::minmax({Corners[0].Y, Corners[1].Y, Corners[2].Y});
            // Only rows whose centre is inside by the margin count: a triangle from 10.2 to 13.9
            // covers rows 10 to 13. One that spans no centre is left out, which also keeps
            // SpanAt's precondition.
            const int32 FirstRow = std::max(0, CeilToInt(Top + CoverageMargin - 0.5f));
            const int32 LastRow = std::min(Rows - 1, FloorToInt(Bottom - CoverageMargin - 0.5f));
            if (FirstRow <= LastRow) Covers.push_back({FirstRow, LastRow, Corners});
        }
    }

    // Row by row from the bottom, with the triangles that reach each.
    std::ranges::sort(Covers, std::greater{}, &FCover::LastRow);
    std::vector<const FCover*> Reaching;
    std::vector<std::pair<float, float>> Spans;
    auto Next = Covers.begin();
    int32 Skyline = Rows;
    // The first row with a hole ends the climb. If rows 700 to 1079 of 1080 are covered and 699 is
    // not, the result is 700; with a hole in the bottom row it is 1080, and the sky is painted in
    // full.
    for (; Skyline > 0; --Skyline) {
        const int32 Row = Skyline - 1;
        // The covers are sorted by their last row, the lowest first, so Next never has to go back.
        for (; Next != Covers.end() && Next->LastRow >= Row; ++Next) Reaching.push_back(&*Next);
        // Rows only go up from here, so a triangle that starts below this one is not needed again.
        std::erase_if(Reaching, [Row](const FCover* Cover) { return Cover->FirstRow > Row; });
        Spans.clear();
        for (const FCover* Cover : Reaching)
            Spans.push_back(
                SpanAt(static_cast<float>(Row) + 0.5f, Cover->Corners[0], Cover->Corners[1], Cover->Corners[2]));
        if (!CoversRow(Spans, m_Size.X)) break;
    }
    return Skyline;
}

FVector FSceneBuilder::RotateToView(FVector Direction) const {
    return {Direction.Dot(m_Axes[0]), Direction.Dot(m_Axes[1]), Direction.Dot(m_Axes[2])};
}

bool FSceneBuilder::IsInSight(FVector ViewCenter, float Radius) const {
    // Half the view's width and height are measured at the far side of the sphere, where they are
    // greatest. A sphere just outside may pass, but one that is partly in view is not lost.
    const float Reach = (ViewCenter.X + Radius) / m_FocalLength / 2;
    return ViewCenter.X + Radius > NearPlane && std::abs(ViewCenter.Y) - Radius < Reach * m_Size.X &&
           std::abs(ViewCenter.Z) - Radius < Reach * m_Size.Y;
}

FDrawVertex FSceneBuilder::Project(const FViewVertex& Vertex) const {
    // The division needs a point in front of the eye; callers see to it that X is at least
    // NearPlane. Screen Y grows downward, hence the minus for Z.
    const float Scale = m_FocalLength / Vertex.Position.X;
    return {m_Size.X / 2 + Vertex.Position.Y * Scale, m_Size.Y / 2 - Vertex.Position.Z * Scale, Vertex.Color,
            Vertex.UV.X, Vertex.UV.Y};
}

FLinearColor FSceneBuilder::Fogged(const FLinearColor& Color) const {
    // Only the colour moves toward the fog; a transparent thing stays as transparent as it was.
    return Lerp(Color, m_Fog.WithAlpha(Color.A), m_Fog.A);
}

void FSceneBuilder::EmitTriangle(const FViewVertex& A, const FViewVertex& B, const FViewVertex& C) {
    const std::array Corners{&A, &B, &C};
    // Cutting one corner off a triangle leaves four, the most that can occur.
    std::array<FDrawVertex, 4> Visible;
    size_t Count = 0;
    for (size_t Index = 0; Index < Corners.size(); ++Index) {
        const FViewVertex& From = *Corners[Index];
        const FViewVertex& To = *Corners[(Index + 1) % Corners.size()];
        if (From.Position.X >= NearPlane) Visible[Count++] = Project(From);
        if ((From.Position.X >= NearPlane) == (To.Position.X >= NearPlane)) continue;
        // The ends are on different sides of the plane, so the divisor is not 0. From X = 4 to X =
        // 16 the cut is at (10 - 4) / 12 = 0.5.
        const float Alpha = (NearPlane - From.Position.X) / (To.Position.X - From.Position.X);
        Visible[Count++] = Project(
            {Lerp(From.Position, To.Position, Alpha), (Alpha < 0.5f ? From : To).Color, Lerp(From.UV, To.UV, Alpha)});
    }
    // A fan from the first corner makes one triangle of three points, two of four, and none if
    // everything was behind the plane.
    for (size_t Index = 2; Index < Count; ++Index) AppendTriangle(Visible[0], Visible[Index - 1], Visible[Index]);
}

void FSceneBuilder::AppendTriangle(const FDrawVertex& A, const FDrawVertex& B, const FDrawVertex& C) {
    if (m_bClipsToScreen) return AppendClippedTriangle(m_Triangles, m_Size, A, B, C);
    m_Triangles.insert(m_Triangles.end(), {A, B, C});
}

void FSceneBuilder::EmitQuad(const std::array<FDrawVertex, 4>& Corners) {
    AppendTriangle(Corners[0], Corners[1], Corners[2]);
    AppendTriangle(Corners[0], Corners[2], Corners[3]);
}

void FSceneBuilder::EmitCell(EAtlasCell Cell, FVector Center, FVector Right, FVector Up, const FLinearColor& Color) {
    const auto Corner = [&, Packed = PackColor(Color)](float X, float Y) {
        return FViewVertex{Center + Right * X + Up * Y, Packed, FSceneAtlas::Locate(Cell, X, Y)};
    };
    // Two triangles only: the software renderer maps a cell cut into a fan of thin ones visibly differently.
    EmitTriangle(Corner(-1, -1), Corner(1, -1), Corner(1, 1));
    EmitTriangle(Corner(-1, -1), Corner(1, 1), Corner(-1, 1));
}

bool FSceneBuilder::Keeps(EPass Pass) const {
    // Shadows count as foreground, together with the solid shapes.
    const bool bBackground = Pass == EPass::Sky || Pass == EPass::Backdrop || Pass == EPass::Ground;
    return m_Part == EPart::Whole || bBackground == (m_Part == EPart::Background);
}

void FSceneBuilder::EndItem(EPass Pass, float Depth, const FDrawStyle& Style) {
    // A run starts where the last one ended, so triangles emitted without a call to EndItem would
    // end up in the next item, with its style and depth.
    const size_t First = m_Items.empty() ? 0 : m_Items.back().First + m_Items.back().Count;
    // What this part does not want is cut off again, or it would slip into the next item.
    if (!Keeps(Pass)) return m_Triangles.resize(First);
    // Shapes that were clipped away completely leave no item.
    if (First < m_Triangles.size()) m_Items.push_back({Pass, Depth, Style, First, m_Triangles.size() - First});
}
