#pragma once

#include "Core/Application.h"

#include <memory>

class FFonts;
class UEngine;
struct FMessageBox;

/// The game's one window, with its sound and its input. It shows the viewport as large as fits. While it is open,
/// alerts are message boxes.
class FWindow : public FPlatformServices {
public:
    /// Null, with the reason logged, when there is no display to open it on. Its renderer may still be in the
    /// making: the first use of the window waits for it.
    static std::unique_ptr<FWindow> Open(const FString& Title, FFonts& Fonts);

    struct FParts;
    explicit FWindow(std::unique_ptr<FParts> Parts);
    ~FWindow() override;

    /// Waits until the renderer is made. False, with the reason logged, when it could not be; the window then
    /// shows nothing and asks nothing.
    bool FinishOpening();
    /// The renderer is still in the making, so that a use of the window would wait.
    bool IsOpening() const;

    /// Hands the engine what has happened since the last call. Closing the window asks for an exit.
    void PumpEvents(UEngine& Engine);
    /// Queues what the mouse does when it moves to a point of the viewport and its left button is then down or up,
    /// in the window's own coordinates, so that the next PumpEvents hands it on as it would a person's.
    void QueueMouse(const UEngine& Engine, FVector2D Position, bool bDown);
    /// Draws a frame and hands it to the driver, which paints it while the game goes on; it is shown when the next
    /// frame begins to be drawn, or by Show. Frames are shown in the order they were drawn, each of them.
    void Draw(const UEngine& Engine);
    /// Shows the frame drawn last, if it is not yet shown; this may wait for the display.
    void Show();

    void ShowAlert(const FString& Title, const FString& Message, const FString& Button) override;
    void ShowInformation(const FString& Title, const FString& Message) override;
    bool AskYesNo(const FString& Title, const FString& Message) override;

private:
    /// Blocks until a button is pressed; gives nothing when the window is closed instead.
    std::optional<size_t> Ask(const FMessageBox& Box);

    std::unique_ptr<FParts> m_Parts;
    TServiceOverride<FPlatformServices> m_Services{*this};
};
