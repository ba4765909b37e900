#include "Platform/Window.h"

#include "Platform/ConsoleLine.h"
#include "Platform/FrameRenderer.h"
#include "Platform/MessageBox.h"
#include "Platform/Speakers.h"
#include "Platform/WindowInput.h"
#include "UI/GameViewportClient.h"

#include <atomic>

namespace {

struct FMadeDevice {
    TSdlPtr<SDL_Renderer> Device;
    /// Why there is none.
    FString Error;
};

}  // namespace

struct FWindow::FParts {
    FSdlSubsystem Video{SDL_INIT_VIDEO};
    TSdlPtr<SDL_Window> Window;
    TSdlPtr<SDL_Renderer> Device;
    /// Until the window is first used: the thread that makes its renderer, if there is one.
    SDL_Thread* MakingThread = nullptr;
    std::atomic<bool> bMade = false;
    FMadeDevice Made;
    bool bOpened = false;
    FFonts* Fonts = nullptr;
    /// Empty when the renderer could not be made.
    std::optional<FFrameRenderer> Renderer;
    std::optional<FSpeakers> Speakers;
    FWindowInput Input;
    FConsoleLine Console;
    /// A message box has taken events, among them perhaps the release of a finger.
    bool bMissedEvents = false;
    /// The left button, as the queued mouse events leave it.
    bool bQueuedMouseDown = false;
    /// A frame has been drawn and not yet shown.
    bool bFrameToShow = false;
};

namespace {

constexpr FVector2D StartingSize{UGameViewportClient::ReferenceWidth, UGameViewportClient::ReferenceHeight};
constexpr Uint32 MessageBoxFrameMilliseconds = 30;

/// Without a display SDL still starts, with a driver that shows nothing.
bool HasDisplay() {
    const char* Driver = SDL_GetCurrentVideoDriver();
    return Driver && Driver != std::string_view("offscreen") && Driver != std::string_view("dummy");
}

FVector2D GetPixelSize(SDL_Renderer* Device) {
    int Width = 1, Height = 1;
    SDL_GetRendererOutputSize(Device, &Width, &Height);
    return {static_cast<float>(Width), static_cast<float>(Height)};
}

/// The largest centred rectangle of that shape.
SDL_Rect FitInto(FVector2D Room, FVector2D Shape) {
    const FVector2D Size = Shape * std::min(Room.X / Shape.X, Room.Y / Shape.Y);
    return {RoundToInt((Room.X - Size.X) / 2), RoundToInt((Room.Y - Size.Y) / 2), std::max(1, RoundToInt(Size.X)),
            std::max(1, RoundToInt(Size.Y))};
}

FVector2D GetWindowSize(SDL_Window* Window) {
    int Width = 1, Height = 1;
    SDL_GetWindowSize(Window, &Width, &Height);
    return {static_cast<float>(Width), static_cast<float>(Height)};
}

/// The button that an event presses; Enter presses the first, and Escape the last, which is No where there are two.
std::optional<size_t> FindAnswer(const FMessageBox& Box, const SDL_Event& Event, FVector2D WindowSize) {
    if (Event.type == SDL_KEYDOWN && Event.key.keysym.sym == SDLK_RETURN) return 0;
    if (Event.type == SDL_KEYDOWN && Event.key.keysym.sym == SDLK_ESCAPE && !Box.Buttons.empty())
        return Box.Buttons.size() - 1;
    if (Event.type != SDL_MOUSEBUTTONUP && Event.type != SDL_FINGERUP) return std::nullopt;
    const FVector2D Point = Event.type == SDL_FINGERUP
                                ? FVector2D{Event.tfinger.x, Event.tfinger.y} * WindowSize
                                : FVector2D{static_cast<float>(Event.button.x), static_cast<float>(Event.button.y)};
    const float Scale = StartingSize.X / static_cast<float>(FitInto(WindowSize, StartingSize).w);
    return Box.FindButton((Point - WindowSize / 2) * Scale + StartingSize / 2);
}

FMadeDevice MakeDevice(SDL_Window* Window) {
    FMadeDevice Made{TSdlPtr<SDL_Renderer>(SDL_CreateRenderer(Window, -1, SDL_RENDERER_PRESENTVSYNC)), {}};
    if (!Made.Device) {
        Made.Error = SDL_GetError();
    } else if (SDL_GL_GetCurrentContext()) {
        // An OpenGL context is current on one thread at a time; the renderer makes its own current again on the
        // thread that draws with it.
        SDL_GL_MakeCurrent(Window, nullptr);
    }
    return Made;
}

/// Making the renderer loads and starts the graphics driver, a good part of the start-up. SDL's renderer belongs to
/// the main thread; but under X11, whose Xlib SDL starts thread-safe, an OpenGL context may be made on one thread and
/// then used on another. There the renderer is made on a thread of its own while the main thread starts the engine,
/// and nothing touches SDL's video meanwhile. Elsewhere it is made in line when the window is first used.
bool MakesDeviceOnAThread() {
    const char* Driver = SDL_GetCurrentVideoDriver();
    return Driver && Driver == std::string_view("x11");
}

int MakeDeviceOnAThread(void* Parts) {
    FWindow::FParts& Window = *static_cast<FWindow::FParts*>(Parts);
    Window.Made = MakeDevice(Window.Window.get());
    Window.bMade = true;
    return 0;
}

}  // namespace

std::unique_ptr<FWindow> FWindow::Open(const FString& Title, FFonts& Fonts) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    auto Parts = std::make_unique<FParts>();
    if (!Parts->Video.IsRunning() || !HasDisplay()) {
        LogError("There is no display to open a window on. To run without one, use -headless.");
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Parts->Window.reset(SDL_CreateWindow(Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         RoundToInt(StartingSize.X), RoundToInt(StartingSize.Y),
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!Parts->Window) {
        LogError("The window cannot be opened ({}). To run without one, use -headless.", SDL_GetError());
        return nullptr;
    }
    // Sound starts before the renderer is left to its thread, as it is an SDL subsystem too.
    Parts->Speakers.emplace();
    Parts->Fonts = &Fonts;
    // An SDL thread, whose thread-local data SDL frees when it ends.
    if (MakesDeviceOnAThread()) Parts->MakingThread = SDL_CreateThread(&MakeDeviceOnAThread, "renderer", Parts.get());
    return std::make_unique<FWindow>(std::move(Parts));
}

FWindow::FWindow(std::unique_ptr<FParts> Parts) : m_Parts(std::move(Parts)) {}

FWindow::~FWindow() {
    // A renderer still in the making goes with the window; none is made for a window that was never used.
    if (m_Parts->MakingThread) SDL_WaitThread(std::exchange(m_Parts->MakingThread, nullptr), nullptr);
}

bool FWindow::FinishOpening() {
    FParts& Parts = *m_Parts;
    if (std::exchange(Parts.bOpened, true)) return Parts.Renderer.has_value();
    if (Parts.MakingThread) {
        SDL_WaitThread(std::exchange(Parts.MakingThread, nullptr), nullptr);
    } else {
        Parts.Made = MakeDevice(Parts.Window.get());
    }
    if (Parts.Made.Device) {
        Parts.Device = std::move(Parts.Made.Device);
        Parts.Renderer.emplace(*Parts.Device, *Parts.Fonts);
    } else {
        LogError("The window cannot be opened ({}). To run without one, use -headless.", Parts.Made.Error);
    }
    return Parts.Renderer.has_value();
}

bool FWindow::IsOpening() const {
    return m_Parts->MakingThread && !m_Parts->bMade;
}

void FWindow::PumpEvents(UEngine& Engine) {
    FinishOpening();
    if (std::exchange(m_Parts->bMissedEvents, false)) m_Parts->Input.ReleaseAll(Engine);
    const FVector2D Size = GetWindowSize(m_Parts->Window.get());
    const SDL_Rect Area = FitInto(Size, Engine.GetViewportSize());
    for (SDL_Event Event; SDL_PollEvent(&Event);) {
        if (!m_Parts->Console.Handle(Event, Engine)) m_Parts->Input.Handle(Event, Engine, Size, Area);
    }
    m_Parts->Input.Update(Engine);
    m_Parts->Speakers->Update();
}

void FWindow::QueueMouse(const UEngine& Engine, FVector2D Position, bool bDown) {
    FinishOpening();
    const SDL_Rect Area = FitInto(GetWindowSize(m_Parts->Window.get()), Engine.GetViewportSize());
    const float Scale = static_cast<float>(Area.w) / Engine.GetViewportSize().X;
    const int X = Area.x + RoundToInt(Position.X * Scale), Y = Area.y + RoundToInt(Position.Y * Scale);
    const Uint32 WindowId = SDL_GetWindowID(m_Parts->Window.get());

    SDL_Event Motion{};
    Motion.motion = {.type = SDL_MOUSEMOTION,
                     .timestamp = SDL_GetTicks(),
                     .windowID = WindowId,
                     .which = 0,
                     .state = m_Parts->bQueuedMouseDown ? Uint32{SDL_BUTTON_LMASK} : 0,
                     .x = X,
                     .y = Y};
    SDL_PushEvent(&Motion);
    if (std::exchange(m_Parts->bQueuedMouseDown, bDown) == bDown) return;
    SDL_Event Button{};
    Button.button = {.type = Uint32(bDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                     .timestamp = SDL_GetTicks(),
                     .windowID = WindowId,
                     .which = 0,
                     .button = SDL_BUTTON_LEFT,
                     .state = Uint8(bDown ? SDL_PRESSED : SDL_RELEASED),
                     .clicks = 1,
                     .x = X,
                     .y = Y};
    SDL_PushEvent(&Button);
}

void FWindow::Draw(const UEngine& Engine) {
    if (!FinishOpening()) return;
    // Without a graphics card the driver's threads paint the last frame during the game's tick of this one, and the
    // present waits only for what is left of it.
    Show();
    m_Parts->Renderer->Draw(Engine, FitInto(GetPixelSize(m_Parts->Device.get()), Engine.GetViewportSize()),
                            &m_Parts->Console);
    m_Parts->Renderer->Flush();
    m_Parts->bFrameToShow = true;
}

void FWindow::Show() {
    if (!std::exchange(m_Parts->bFrameToShow, false)) return;
    SDL_RenderPresent(m_Parts->Device.get());
    m_Parts->Renderer->ForgetFrame();
}

void FWindow::ShowAlert(const FString& Title, const FString& Message, const FString& Button) {
    LogWarning("{}: {}", Title, Message);
    if (!Ask({Title, Message, {Button}})) FApp::RequestExit(UnansweredAlertStatus);
}

void FWindow::ShowInformation(const FString& Title, const FString& Message) {
    LogInfo("{}: {}", Title, Message);
    Ask({Title, Message, {"OK"}});
}

bool FWindow::AskYesNo(const FString& Title, const FString& Message) {
    LogWarning("{}: {}", Title, Message);
    return Ask({Title, Message, {"Yes", "No"}}) == 0u;
}

std::optional<size_t> FWindow::Ask(const FMessageBox& Box) {
    m_Parts->bMissedEvents = true;
    if (!FinishOpening()) return std::nullopt;
    // The frame drawn last is not shown on its own: the box lies over it.
    m_Parts->bFrameToShow = false;
    if (IAlertAnswerer* Answerer = TServiceOverride<IAlertAnswerer>::Current()) {
        m_Parts->Renderer->Draw(Box, FitInto(GetPixelSize(m_Parts->Device.get()), StartingSize));
        SDL_RenderPresent(m_Parts->Device.get());
        return Answerer->Answer(Box.Title, Box.Message, Box.Buttons);
    }
    while (!FApp::GetExitRequest()) {
        m_Parts->Renderer->Draw(Box, FitInto(GetPixelSize(m_Parts->Device.get()), StartingSize));
        SDL_RenderPresent(m_Parts->Device.get());
        for (SDL_Event Event; SDL_PollEvent(&Event);) {
            if (Event.type == SDL_QUIT) FApp::RequestExit();
            if (const auto Answer = FindAnswer(Box, Event, GetWindowSize(m_Parts->Window.get()))) return Answer;
        }
        SDL_Delay(MessageBoxFrameMilliseconds);
    }
    return std::nullopt;
}
