#pragma once

#include "UI/Panels.h"

/// A row or column longer than its box, moved by dragging or by the wheel. A drag along it takes the finger from a
/// button inside.
class UScrollBox : public UBoxPanel {
    DECLARE_CLASS(UScrollBox, UBoxPanel)
public:
    UScrollBox() { bClipsToBounds = true; }

    EOrientation GetOrientation() const { return Orientation; }
    float GetScrollOffset();
    void SetScrollOffset(float Offset);
    void ScrollToStart() { SetScrollOffset(0); }
    void ScrollToEnd();
    /// How far the content has scrolled, and how far it can, as the last layout left them.
    float GetLaidOutOffset() const { return m_Offset; }
    float GetMaxOffset() const { return std::max(m_MaxOffset, 0.f); }
    /// Scrolls as little as it takes to show the widget, which may lie at any depth.
    void ScrollWidgetIntoView(UWidget* Widget, bool bAnimate = true);
    /// Being dragged, coasting or on an animated way.
    bool IsScrolling() const { return m_Finger || m_Velocity != 0 || m_Destination; }

    EReply NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
    EReply NativeOnPointerMove(const FGeometry& Geometry, const FPointerEvent& Event) override;
    EReply NativeOnPointerUp(const FGeometry& Geometry, const FPointerEvent& Event) override;
    void NativeOnPointerCancel(const FPointerEvent& Event) override;
    bool InterceptsPointerMove(const FPointerEvent& Event) override;
    bool NativeOnWheel(float Notches) override;

    /// Whether the content coasts after a flick. A list that snaps to pages turns it off.
    bool bInertia = true;
    /// The position indicator, shown while there is something to scroll.
    FBoxStyle ThumbStyle;

    /// The player has let go of a scroll and the content has come to rest.
    TScriptEvent<> OnScrollRelease;

protected:
    void Animate(float DeltaSeconds) override;
    bool CanTick() const override { return true; }
    void ArrangeChildren(const FLayoutPass& Pass, const FRect& Area) override;
    void PaintContents(IPainter& Painter, const FPaintState& State) override;
    bool IsTouchable() const override { return true; }

private:
    void Halt();
    /// Halts, and reports the end of a scroll that the player made.
    void Rest();
    void Coast(float DeltaSeconds);
    void Glide(float DeltaSeconds);
    /// Returns whether it moved the whole way.
    bool ScrollBy(float Distance);
    float GetOffsetShowing(const UWidget& Widget) const;

    float m_Offset = 0;
    float m_MaxOffset = 0;
    float m_Velocity = 0;
    float m_DraggedThisTick = 0;
    std::optional<int32> m_Finger;
    std::optional<float> m_Destination;
    bool m_bReleaseOnArrival = false;
    /// Brought into view by the next layout.
    TWeakObjectPtr<UWidget> m_WidgetToShow;
};
