#pragma once

#include "UI/Geometry.h"
#include "World/EngineTypes.h"
#include "World/Visual/DrawList.h"
#include "World/Visual/Mesh.h"
#include "World/Visual/SceneAtlas.h"

#include <functional>

class ASky;
class UPrimitiveComponent;
class UWorld;
struct FShapeGeometry;

/// Turns what one camera sees into triangles, from back to front. There is no depth buffer: whole groups of shapes are
/// sorted, and the outlines that they are drawn with hide the seams.
class FSceneBuilder {
public:
    using FBoneLocator = std::function<FTransform(FName Bone)>;

    /// The whole scene, or one of two parts painted one after the other: the background (the sky, the backdrop and the
    /// ground) and the rest. The driver can paint the first while the second is being built.
    enum class EPart { Whole, Background, Foreground };

    /// Size is in pixels.
    FSceneBuilder(const FViewInfo& View, FVector2D Size, EPart Part = EPart::Whole);

    /// Adds the sky and every visible primitive.
    void AddWorld(const UWorld& World);

    /// Scenery fades in the fog, and gets none of the sky's rim light.
    void AddMesh(const UMesh& Mesh, const FBoneLocator& LocateBone, const FMaterialLook& Look, bool bScenery = false);
    /// On the ground under Location, the fainter the higher that is.
    void AddShadow(FVector Location, float Radius, float Opacity);
    void DisableShadows() { m_bShadows = false; }

    struct FSprite {
        EAtlasCell Cell = EAtlasCell::Glow;
        FVector Location;
        float Radius = 1;
        FLinearColor Color{1, 1, 1, 1};
        bool bAdditive = true;
    };
    /// Facing the camera, turned by Angle radians.
    void AddSprite(const FSprite& Sprite, float Angle = 0);
    void AddGroundSprite(const FSprite& Sprite);
    /// The sprite drawn out from its location to End.
    void AddStreak(const FSprite& Sprite, FVector End);
    void AddPicture(const FMaterialLayer& Layer, FVector Center, FVector2D Size);

    FDrawList Finish();

    /// Where these primitives are drawn through View, in the units of Size: the box round their triangles, which
    /// reaches past the edges of Size where they do. Shadows do not count. Empty when nothing of them is ahead.
    static FRect FindDrawnBox(const FViewInfo& View, FVector2D Size,
                              std::span<const UPrimitiveComponent* const> Primitives);

private:
    enum class EPass { Sky, Backdrop, Ground, Shadow, Solid };

    /// A run of m_Triangles.
    struct FItem {
        EPass Pass;
        float Depth;
        FDrawStyle Style;
        size_t First;
        size_t Count;
    };
    /// In view space: X ahead of the camera, Y to its right, Z up.
    struct FViewVertex {
        FVector Position;
        std::array<uint8, 4> Color{};
        FVector2D UV;
    };
    class FShapePainter;

    void AddSky(const ASky& Sky);
    /// The first row of pixels from which every row down is hidden under the opaque scenery, and the sky need not be
    /// painted.
    int32 FindSkyline() const;
    bool Keeps(EPass Pass) const;
    FVector RotateToView(FVector Direction) const;
    FVector ToView(FVector Location) const { return RotateToView(Location - m_Location); }
    bool IsInSight(FVector ViewCenter, float Radius) const;
    FDrawVertex Project(const FViewVertex& Vertex) const;
    FLinearColor Fogged(const FLinearColor& Color) const;

    void EmitTriangle(const FViewVertex& A, const FViewVertex& B, const FViewVertex& C);
    /// Keeps the part within the screen, unless the scene is only being measured.
    void AppendTriangle(const FDrawVertex& A, const FDrawVertex& B, const FDrawVertex& C);
    /// The corners go round the shape.
    void EmitQuad(const std::array<FDrawVertex, 4>& Corners);
    /// The whole of a cell, on the parallelogram that Right and Up span around a centre in view space.
    void EmitCell(EAtlasCell Cell, FVector Center, FVector Right, FVector Up, const FLinearColor& Color);
    /// Makes an item of what was emitted since the last one. Items of equal depth keep their order.
    void EndItem(EPass Pass, float Depth, const FDrawStyle& Style);

    static constexpr float NearPlane = 10;

    EPart m_Part;
    FVector m_Location;
    std::array<FVector, 3> m_Axes;
    FVector2D m_Size;
    /// The pixels that one unit covers at a distance of one unit.
    float m_FocalLength;

    FLinearColor m_Ambient{1, 1, 1, 1};
    FLinearColor m_Rim{1, 1, 1, 0};
    /// The alpha is how thick the fog is.
    FLinearColor m_Fog{0, 0, 0, 0};
    bool m_bShadows = true;
    bool m_bClipsToScreen = true;

    std::vector<FDrawVertex> m_Triangles;
    std::vector<FItem> m_Items;
};
