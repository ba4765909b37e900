#pragma once

#include "UI/Painter.h"

/// A question in the middle of the window while the game stands still, over its last frame dimmed. It needs neither the
/// engine nor the desktop's dialogs, since the first alert may come before there is a game, on a machine that has none.
struct FMessageBox {
    void Paint(IPainter& Painter) const;
    /// The index of the button at a point of the reference layout.
    std::optional<size_t> FindButton(FVector2D Point) const;
    /// The middle of a button in the reference layout, if there is such a button.
    std::optional<FVector2D> GetButtonCenter(size_t Index) const;

    FString Title;
    FString Message;
    std::vector<FString> Buttons;
};
