#include "Platform/Window.h"

#include "Platform/FrameRenderer.h"
#include "Platform/Speakers.h"
#include "Platform/WindowInput.h"
#include "UI/GameViewportClient.h"

struct FWindow::FParts {
    FSdlSubsystem Video{SDL_INIT_VIDEO};
    TSdlPtr<SDL_Window> Window;
    TSdlPtr<SDL_Renderer> Device;
    std::optional<FFrameRenderer> Renderer;
    std::optional<FSpeakers> Speakers;
    FWindowInput Input;
};

namespace {

constexpr FVector2D StartingSize{UGameViewportClient::ReferenceWidth, UGameViewportClient::ReferenceHeight};
constexpr int ClosedWithoutAnswer = -1;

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

/// The index of the pressed button; nothing when no box can be shown.
std::optional<int> ShowMessageBox(SDL_Window* Window, const FString& Title, const FString& Message,
                                  const std::vector<FString>& Labels) {
    std::vector<SDL_MessageBoxButtonData> Buttons;
    for (const FString& Label : Labels) {
        const Uint32 Flags = Buttons.empty() ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        Buttons.push_back({Flags, static_cast<int>(Buttons.size()), Label.c_str()});
    }
    const SDL_MessageBoxData Box{SDL_MESSAGEBOX_WARNING,           Window,         Title.c_str(), Message.c_str(),
                                 static_cast<int>(Buttons.size()), Buttons.data(), nullptr};
    int Pressed = ClosedWithoutAnswer;
    return SDL_ShowMessageBox(&Box, &Pressed) == 0 ? std::optional(Pressed) : std::nullopt;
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
    Parts->Window.reset(SDL_CreateWindow(Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         RoundToInt(StartingSize.X), RoundToInt(StartingSize.Y),
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (Parts->Window) Parts->Device.reset(SDL_CreateRenderer(Parts->Window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!Parts->Device) {
        LogError("The window cannot be opened ({}). To run without one, use -headless.", SDL_GetError());
        return nullptr;
    }
    Parts->Renderer.emplace(*Parts->Device, Fonts);
    Parts->Speakers.emplace();
    return std::make_unique<FWindow>(std::move(Parts));
}

FWindow::FWindow(std::unique_ptr<FParts> Parts) : m_Parts(std::move(Parts)) {}

FWindow::~FWindow() = default;

void FWindow::PumpEvents(UEngine& Engine) {
    int Width = 1, Height = 1;
    SDL_GetWindowSize(m_Parts->Window.get(), &Width, &Height);
    const FVector2D Size{static_cast<float>(Width), static_cast<float>(Height)};
    const SDL_Rect Area = FitInto(Size, Engine.GetViewportSize());
    for (SDL_Event Event; SDL_PollEvent(&Event);) m_Parts->Input.Handle(Event, Engine, Size, Area);
    m_Parts->Speakers->Update();
}

void FWindow::Draw(const UEngine& Engine) {
    m_Parts->Renderer->Draw(Engine, FitInto(GetPixelSize(m_Parts->Device.get()), Engine.GetViewportSize()));
    SDL_RenderPresent(m_Parts->Device.get());
}

void FWindow::ShowAlert(const FString& Title, const FString& Message, const FString& Button) {
    const std::optional<int> Pressed = ShowMessageBox(m_Parts->Window.get(), Title, Message, {Button});
    if (!Pressed) return FPlatformServices::ShowAlert(Title, Message, Button);
    // An alert may come back for ever, so closing it, or the window behind it, has to end the game.
    if (*Pressed == ClosedWithoutAnswer || SDL_QuitRequested()) FApp::RequestExit();
}

bool FWindow::AskYesNo(const FString& Title, const FString& Message) {
    return ShowMessageBox(m_Parts->Window.get(), Title, Message, {"Yes", "No"}) == 0;
}
