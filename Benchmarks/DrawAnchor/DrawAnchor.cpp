// A plain SDL2 program that draws about what a frame of a fight draws, without the game: a full-screen backdrop, about
// 9,000 triangles in 20 batches, and 70 small textured quads. It is the yardstick for the game's frame times: run both
// on the same display and compare what each prints.
//
//   talvorn-draw-anchor [-frames=N]

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using FClock = std::chrono::steady_clock;

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int Batches = 20;
constexpr int TrianglesPerBatch = 450;
constexpr int Quads = 70;
/// The quads take turns among these, so that, like a screen of labels, each is a draw of its own.
constexpr int QuadTextures = 10;
constexpr int QuadSize = 40;
constexpr auto FrameInterval = std::chrono::microseconds(16'667);

struct FSdlTexture {
    SDL_Texture* Texture = nullptr;
    ~FSdlTexture() { SDL_DestroyTexture(Texture); }
};

/// Fills a texture of that size from a function of the pixel that gives its RGBA colour.
template <class FPixel>
SDL_Texture* MakeTexture(SDL_Renderer* Renderer, int TextureWidth, int TextureHeight, FPixel Pixel) {
    SDL_Surface* Surface = SDL_CreateRGBSurfaceWithFormat(0, TextureWidth, TextureHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!Surface) return nullptr;
    for (int Y = 0; Y < TextureHeight; ++Y) {
        auto* Row = static_cast<Uint8*>(Surface->pixels) + Y * Surface->pitch;
        for (int X = 0; X < TextureWidth; ++X) {
            const SDL_Color Color = Pixel(X, Y);
            std::memcpy(Row + 4 * X, &Color, 4);
        }
    }
    SDL_Texture* Texture = SDL_CreateTextureFromSurface(Renderer, Surface);
    SDL_FreeSurface(Surface);
    return Texture;
}

Uint8 Channel(float Value) {
    return static_cast<Uint8>(std::clamp(Value, 0.f, 255.f));
}

/// One figure: a fan of thin triangles around a centre that moves from frame to frame, about as large as a fighter's
/// limbs and body together. Half the figures are opaque, half blended, as in a fight.
void AddFigure(std::vector<SDL_Vertex>& Vertices, int Figure, int Frame) {
    const float Time = static_cast<float>(Frame) / 60;
    const float CentreX = Width * (0.1f + 0.8f * (static_cast<float>(Figure) + 0.5f) / Batches) +
                          40 * std::sin(Time + static_cast<float>(Figure));
    const float CentreY = Height * 0.55f + 60 * std::cos(1.3f * Time + static_cast<float>(Figure));
    const Uint8 Alpha = Figure % 2 ? 255 : 180;
    for (int Index = 0; Index < TrianglesPerBatch; ++Index) {
        const float Angle = 2 * static_cast<float>(M_PI) * static_cast<float>(Index) / TrianglesPerBatch;
        const float Reach = 30 + 25 * std::sin(7 * Angle + Time);
        const float Next = Angle + 2 * static_cast<float>(M_PI) / TrianglesPerBatch;
        const SDL_Color Color{Channel(128 + 120 * std::sin(Angle)), Channel(90 + 20 * static_cast<float>(Figure % 5)),
                              Channel(128 + 120 * std::cos(Angle)), Alpha};
        Vertices.push_back({{CentreX, CentreY}, Color, {}});
        Vertices.push_back({{CentreX + Reach * std::cos(Angle), CentreY + 1.6f * Reach * std::sin(Angle)}, Color, {}});
        Vertices.push_back({{CentreX + Reach * std::cos(Next), CentreY + 1.6f * Reach * std::sin(Next)}, Color, {}});
    }
}

int FrameCount(int Count, char** Arguments) {
    for (int Index = 1; Index < Count; ++Index) {
        const std::string_view Argument = Arguments[Index];
        if (Argument.starts_with("-frames=")) return std::max(1, std::atoi(Arguments[Index] + 8));
    }
    return 1000;
}

}  // namespace

int main(int Count, char** Arguments) {
    const int Frames = FrameCount(Count, Arguments);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    // The same window and renderer as the game's.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* Window = SDL_CreateWindow("Draw anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* Renderer = Window ? SDL_CreateRenderer(Window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!Renderer) {
        std::fprintf(stderr, "No window: %s\n", SDL_GetError());
        return 1;
    }

    FSdlTexture Backdrop{MakeTexture(Renderer, Width, Height, [](int X, int Y) {
        return SDL_Color{Channel(40 + 0.1f * static_cast<float>(X)), Channel(60 + 0.2f * static_cast<float>(Y)),
                         Channel(120 + 40 * std::sin(static_cast<float>(X + Y) / 90)), 255};
    })};
    std::vector<FSdlTexture> Labels(QuadTextures);
    for (int Index = 0; Index < QuadTextures; ++Index) {
        Labels[Index].Texture = MakeTexture(Renderer, 64, 64, [Index](int X, int Y) {
            const bool bInk = (X / 8 + Y / 8 + Index) % 3 == 0;
            return SDL_Color{255, Channel(200 + 5 * static_cast<float>(Index)), 160,
                             static_cast<Uint8>(bInk ? 255 : 0)};
        });
        SDL_SetTextureBlendMode(Labels[Index].Texture, SDL_BLENDMODE_BLEND);
    }

    std::vector<double> Times;
    std::vector<SDL_Vertex> Vertices;
    FClock::time_point FrameStart = FClock::now();
    for (int Frame = 0; Frame < Frames; ++Frame) {
        for (SDL_Event Event; SDL_PollEvent(&Event);) {
            if (Event.type == SDL_QUIT) Frame = Frames;
        }
        SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
        SDL_RenderClear(Renderer);
        SDL_RenderCopy(Renderer, Backdrop.Texture, nullptr, nullptr);

        for (int Figure = 0; Figure < Batches; ++Figure) {
            Vertices.clear();
            AddFigure(Vertices, Figure, Frame);
            SDL_SetRenderDrawBlendMode(Renderer, Figure % 2 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(Renderer, nullptr, Vertices.data(), static_cast<int>(Vertices.size()), nullptr, 0);
        }
        for (int Quad = 0; Quad < Quads; ++Quad) {
            const SDL_Rect Place{20 + (Quad % 14) * 90, 20 + (Quad / 14) * 60 + (Quad / 14 >= 2 ? 420 : 0), QuadSize,
                                 QuadSize};
            SDL_RenderCopy(Renderer, Labels[Quad % QuadTextures].Texture, nullptr, &Place);
        }
        SDL_RenderPresent(Renderer);

        Times.push_back(std::chrono::duration<double, std::milli>(FClock::now() - FrameStart).count());
        std::this_thread::sleep_until(FrameStart + FrameInterval);
        FrameStart = FClock::now();
    }

    std::sort(Times.begin(), Times.end());
    const auto Percentile = [&](double Share) {
        return Times[std::min(Times.size() - 1, static_cast<size_t>(std::ceil(Share * Times.size())) - 1)];
    };
    std::printf("Drew %zu frames: min %.1f ms, half within %.1f ms, 99%% within %.1f ms, max %.1f ms.\n", Times.size(),
                Times.front(), Percentile(0.5), Percentile(0.99), Times.back());

    Labels.clear();
    SDL_DestroyTexture(Backdrop.Texture);
    Backdrop.Texture = nullptr;
    SDL_DestroyRenderer(Renderer);
    SDL_DestroyWindow(Window);
    SDL_Quit();
    return 0;
}
