#include "Platform/Canvas.h"

#include <algorithm>
#include <string_view>

#include "World/Visual/SceneAtlas.h"

namespace {

constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_ARGB8888;

/// Of the upright rectangle that a picture's first triangle is half of.
FVector2D ShownSize(std::span<const FDrawVertex> Triangles) {
    const FDrawVertex &A = Triangles[0], &B = Triangles[1], &C = Triangles[2];
    const auto Extent = [&](float FDrawVertex::*Axis) {
        return std::max({A.*Axis, B.*Axis, C.*Axis}) - std::min({A.*Axis, B.*Axis, C.*Axis});
    };
    return {Extent(&FDrawVertex::X) / std::max(Extent(&FDrawVertex::U), 0.01f),
            Extent(&FDrawVertex::Y) / std::max(Extent(&FDrawVertex::V), 0.01f)};
}

/// SDL's software renderer multiplies a triangle's area by its texture coordinates in 32 bits, and garbles a large one.
constexpr float LargestSoftwareTriangle = 20000;

bool IsSoftware(SDL_Renderer& Renderer) {
    SDL_RendererInfo Info;
    return SDL_GetRendererInfo(&Renderer, &Info) == 0 && (Info.flags & SDL_RENDERER_SOFTWARE);
}

using FFlushDriver = void (*)();

/// OpenGL's glFlush, when the renderer draws with it.
FFlushDriver FindFlushDriver(SDL_Renderer& Renderer) {
    SDL_RendererInfo Info;
    if (SDL_GetRendererInfo(&Renderer, &Info) != 0 || Info.name != std::string_view("opengl")) return nullptr;
    return reinterpret_cast<FFlushDriver>(SDL_GL_GetProcAddress("glFlush"));
}

FDrawVertex Midpoint(const FDrawVertex& A, const FDrawVertex& B) {
    FDrawVertex Middle = A;
    for (const auto Axis : {&FDrawVertex::X, &FDrawVertex::Y, &FDrawVertex::U, &FDrawVertex::V}) {
        Middle.*Axis = (A.*Axis + B.*Axis) / 2;
    }
    for (size_t Channel = 0; Channel < Middle.Color.size(); ++Channel) {
        Middle.Color[Channel] = static_cast<uint8>((A.Color[Channel] + B.Color[Channel]) / 2);
    }
    return Middle;
}

/// Quarters the triangle until its pieces are small enough. Depth bounds the work for one far larger than the screen.
void AddInPieces(std::vector<FDrawVertex>& Pieces, const FDrawVertex& A, const FDrawVertex& B, const FDrawVertex& C,
                 int Depth = 4) {
    const float Area = std::abs((B.X - A.X) * (C.Y - A.Y) - (C.X - A.X) * (B.Y - A.Y)) / 2;
    if (Area <= LargestSoftwareTriangle || Depth == 0) {
        Pieces.insert(Pieces.end(), {A, B, C});
        return;
    }
    const FDrawVertex AB = Midpoint(A, B), BC = Midpoint(B, C), CA = Midpoint(C, A);
    AddInPieces(Pieces, A, AB, CA, Depth - 1);
    AddInPieces(Pieces, AB, B, BC, Depth - 1);
    AddInPieces(Pieces, CA, BC, C, Depth - 1);
    AddInPieces(Pieces, AB, BC, CA, Depth - 1);
}

std::vector<FDrawVertex> SplitLargeTriangles(std::span<const FDrawVertex> Triangles) {
    std::vector<FDrawVertex> Pieces;
    for (size_t First = 0; First + 2 < Triangles.size(); First += 3) {
        AddInPieces(Pieces, Triangles[First], Triangles[First + 1], Triangles[First + 2]);
    }
    return Pieces;
}

/// Whether each triangle is half of a rectangle that stands upright on the screen, as a picture's are unless it is
/// turned: two of its edges run along the screen's axes.
bool IsUpright(std::span<const FDrawVertex> Triangles) {
    for (size_t First = 0; First + 2 < Triangles.size(); First += 3) {
        int32 AlongAxes = 0;
        for (size_t Edge = 0; Edge < 3; ++Edge) {
            const FDrawVertex &A = Triangles[First + Edge], &B = Triangles[First + (Edge + 1) % 3];
            AlongAxes += A.X == B.X || A.Y == B.Y;
        }
        if (AlongAxes < 2) return false;
    }
    return true;
}

/// A run of a batch's triangles that is painted with one blend mode.
struct FRun {
    size_t First = 0;
    size_t Count = 0;
    bool bOpaque = false;
};

/// Below this many pixels an opaque run saves less than the draw call that it costs (about 10 µs without a graphics
/// card). Large opaque runs save twice: Mesa's rasteriser also drops what was painted under a tile that one of their
/// triangles covers whole.
constexpr float SmallestOpaqueRun = 128 * 128;

bool IsOpaque(const FDrawVertex& Vertex, bool bAtlas) {
    return Vertex.Color[3] == 255 && (!bAtlas || FSceneAtlas::IsOpaqueAt(Vertex.U, Vertex.V));
}

/// Cuts a batch into opaque runs and runs that are blended, keeping the order of its triangles. Blending an opaque
/// pixel gives that pixel, so the picture is the same whichever way a run goes; only the cost differs, and a lot:
/// without a graphics card, covering pixels is much cheaper than blending them.
std::vector<FRun> SplitByOpacity(std::span<const FDrawVertex> Triangles, bool bAtlas) {
    std::vector<FRun> Runs;
    float Area = 0;
    const auto EndRun = [&] {
        if (Runs.empty()) return;
        if (Runs.back().bOpaque && Area < SmallestOpaqueRun) Runs.back().bOpaque = false;
        if (Runs.size() > 1 && !Runs.back().bOpaque && !Runs[Runs.size() - 2].bOpaque) {
            Runs[Runs.size() - 2].Count += Runs.back().Count;
            Runs.pop_back();
        }
    };
    for (size_t First = 0; First + 2 < Triangles.size(); First += 3) {
        const FDrawVertex &A = Triangles[First], &B = Triangles[First + 1], &C = Triangles[First + 2];
        const bool bOpaque = IsOpaque(A, bAtlas) && IsOpaque(B, bAtlas) && IsOpaque(C, bAtlas);
        if (Runs.empty() || Runs.back().bOpaque != bOpaque) {
            EndRun();
            Runs.push_back({First, 0, bOpaque});
            Area = 0;
        }
        Runs.back().Count += 3;
        if (bOpaque) Area += std::abs((B.X - A.X) * (C.Y - A.Y) - (C.X - A.X) * (B.Y - A.Y)) / 2;
    }
    EndRun();
    return Runs;
}

}  // namespace

FCanvas::FCanvas(SDL_Renderer& Renderer)
    : m_Renderer(Renderer), m_bSoftware(IsSoftware(Renderer)), m_FlushDriver(FindFlushDriver(Renderer)) {}

TSdlPtr<SDL_Surface> CreateSurface(int Width, int Height) {
    return TSdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, PixelFormat));
}

TSdlPtr<SDL_Texture> FCanvas::Upload(SDL_Surface* Surface) const {
    TSdlPtr<SDL_Texture> Texture(Surface ? SDL_CreateTextureFromSurface(&m_Renderer, Surface) : nullptr);
    if (Texture) SDL_SetTextureScaleMode(Texture.get(), SDL_ScaleModeLinear);
    return Texture;
}

void FCanvas::Clear(const FLinearColor& Color) {
    const auto [R, G, B, A] = PackColor(Color);
    SDL_SetRenderDrawColor(&m_Renderer, R, G, B, A);
    SDL_RenderClear(&m_Renderer);
}

void FCanvas::Draw(std::span<const FDrawVertex> Triangles, SDL_Texture* Texture, bool bAdditive) {
    const SDL_BlendMode Blend = bAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // A turned picture is drawn by triangles, which take texture coordinates as the atlas's do, and garble, or read
    // outside the picture, as those do. An upright one SDL copies as a rectangle.
    if (Texture && m_bSoftware && !IsUpright(Triangles)) return Submit(SplitLargeTriangles(Triangles), Texture, Blend);
    if (Texture || bAdditive) return Submit(Triangles, Texture, Blend);
    for (const FRun& Run : SplitByOpacity(Triangles, false))
        Submit(Triangles.subspan(Run.First, Run.Count), nullptr,
               Run.bOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void FCanvas::Draw(const FDrawList& List, const FPictureSource& FindPicture) {
    for (const FDrawList::FBatch& Batch : List.Batches) {
        const auto Triangles = std::span(List.Vertices).subspan(Batch.First, Batch.Count);
        if (!Batch.Bottom) {
            Draw(Triangles, Batch.Style, FindPicture);
            continue;
        }
        SDL_Rect Area;
        SDL_RenderGetViewport(&m_Renderer, &Area);
        const SDL_Rect Above{0, 0, Area.w, std::min(*Batch.Bottom, Area.h)};
        SDL_RenderSetClipRect(&m_Renderer, &Above);
        Draw(Triangles, Batch.Style, FindPicture);
        SDL_RenderSetClipRect(&m_Renderer, nullptr);
    }
}

void FCanvas::Draw(std::span<const FDrawVertex> Triangles, const FDrawStyle& Style, const FPictureSource& FindPicture) {
    if (Style.Picture) {
        if (SDL_Texture* Picture = FindPicture ? FindPicture(*Style.Picture, ShownSize(Triangles)) : nullptr)
            Draw(Triangles, Picture, Style.bAdditive);
        return;
    }
    SDL_Texture* Texture = Style.bAtlas ? GetAtlas() : nullptr;
    const auto Paint = [&](std::span<const FDrawVertex> Run, SDL_BlendMode Blend) {
        if (Texture && m_bSoftware)
            Submit(SplitLargeTriangles(Run), Texture, Blend);
        else
            Submit(Run, Texture, Blend);
    };
    if (Style.bAdditive) return Paint(Triangles, SDL_BLENDMODE_ADD);
    for (const FRun& Run : SplitByOpacity(Triangles, Style.bAtlas))
        Paint(Triangles.subspan(Run.First, Run.Count), Run.bOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void FCanvas::Flush() {
    SDL_RenderFlush(&m_Renderer);
    if (m_FlushDriver) m_FlushDriver();
}

void FCanvas::Submit(std::span<const FDrawVertex> Triangles, SDL_Texture* Texture, SDL_BlendMode Blend) {
    if (Triangles.empty()) return;
    if (Texture)
        SDL_SetTextureBlendMode(Texture, Blend);
    else
        SDL_SetRenderDrawBlendMode(&m_Renderer, Blend);

    constexpr int Stride = sizeof(FDrawVertex);
    const FDrawVertex& First = Triangles.front();
    SDL_RenderGeometryRaw(&m_Renderer, Texture, &First.X, Stride,
                          reinterpret_cast<const SDL_Color*>(First.Color.data()), Stride, &First.U, Stride,
                          static_cast<int>(Triangles.size()), nullptr, 0, 0);
}

TSdlPtr<SDL_Surface> FCanvas::PaintSupersampled(int Width, int Height, const std::function<void(FVector2D)>& Paint) {
    const TSdlPtr<SDL_Surface> Large = CreateSurface(2 * Width, 2 * Height);
    const TSdlPtr<SDL_Texture> Target(
        SDL_CreateTexture(&m_Renderer, PixelFormat, SDL_TEXTUREACCESS_TARGET, 2 * Width, 2 * Height));
    if (!Large || !Target || SDL_SetRenderTarget(&m_Renderer, Target.get()) != 0) return nullptr;

    Clear(FLinearColor::Transparent);
    Paint({static_cast<float>(Large->w), static_cast<float>(Large->h)});
    SDL_RenderReadPixels(&m_Renderer, nullptr, PixelFormat, Large->pixels, Large->pitch);
    SDL_SetRenderTarget(&m_Renderer, nullptr);
    return Halve(*Large);
}

TSdlPtr<SDL_Surface> Halve(SDL_Surface& Surface) {
    TSdlPtr<SDL_Surface> Half = CreateSurface(Surface.w / 2, Surface.h / 2);
    if (Half) SDL_SoftStretchLinear(&Surface, nullptr, Half.get(), nullptr);
    return Half;
}

SDL_Texture* FCanvas::GetAtlas() {
    if (!m_Atlas) {
        std::vector<uint8> Pixels = FSceneAtlas::Paint();
        const TSdlPtr<SDL_Surface> Surface(
            SDL_CreateRGBSurfaceWithFormatFrom(Pixels.data(), FSceneAtlas::Width, FSceneAtlas::Height, 32,
                                               FSceneAtlas::Width * 4, SDL_PIXELFORMAT_RGBA32));
        m_Atlas = Upload(Surface.get());
    }
    return m_Atlas.get();
}
