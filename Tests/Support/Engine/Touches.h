#pragma once

#include "UI/GameViewportClient.h"

#include <gtest/gtest.h>

/// The middle of the named widget on the current viewport.
inline FVector2D CenterOf(std::string_view Path) {
    UWidget* Widget = UGameViewportClient::Get()->FindWidget(Path);
    EXPECT_NE(Widget, nullptr) << "no widget " << Path;
    return Widget ? Widget->GetGeometry().GetScreenBounds().GetCenter() : FVector2D{};
}

/// Presses and lifts a finger, whatever lies there. Returns whether the widgets took it.
inline bool TapAt(FVector2D Position, int32 Finger = 0) {
    UGameViewportClient::Get()->InputTouch(Finger, Position, true);
    return UGameViewportClient::Get()->InputTouch(Finger, Position, false);
}

inline bool Tap(std::string_view Path) {
    return TapAt(CenterOf(Path));
}

/// Presses a finger, moves it in a few steps and lifts it.
inline void Drag(FVector2D From, FVector2D To) {
    constexpr int32 Steps = 8;
    for (int32 Step = 0; Step <= Steps; ++Step) {
        UGameViewportClient::Get()->InputTouch(0, Lerp(From, To, static_cast<float>(Step) / Steps), true);
    }
    UGameViewportClient::Get()->InputTouch(0, To, false);
}
