/*
 * Scrolls a box panel by shifting the area in which its children are arranged. m_Offset is the
 * position, and ArrangeChildren alone sets its limit, m_MaxOffset. A drag moves the offset
 * directly, while the wheel, a flick and an animated scroll leave a destination or a velocity for
 * Animate to work off each tick. A new motion calls Halt before it sets its own state, because
 * Halt would wipe it. Rest adds the event that ends a scroll made by the player.
 */
#include "UI/ScrollBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float WheelStep = 90;
/// Per second: the rates at which a flick dies away and an animated scroll closes in.
constexpr float Friction = 4;
constexpr float GlideRate = 18;
// An exponential decay never reaches 0, so coasting ends below this speed.
constexpr float RestingSpeed = 20;
constexpr float ThumbThickness = 4;
constexpr float ShortestThumb = 32;

}  // namespace

float UScrollBox::GetScrollOffset() {
    // Called for its effect, not its result: the offset is read afterwards because a layout may
    // lower it.
    GetGeometry();
    return m_Offset;
}

void UScrollBox::SetScrollOffset(float Offset) {
    Halt();
    // The upper limit is left to ArrangeChildren, since m_MaxOffset may be out of date here.
    // ScrollToEnd relies on this.
    m_Offset = std::max(0.f, Offset);
}

void UScrollBox::ScrollToEnd() {
    SetScrollOffset(std::numeric_limits<float>::max());
}

void UScrollBox::ScrollWidgetIntoView(UWidget* Widget, bool bAnimate) {
    if (!Widget || !Widget->IsWithin(this)) return;
    // A glide needs current placements to aim at. Otherwise the widget is remembered and the next
    // layout jumps to it.
    if (bAnimate && IsOnScreen()) {
        GetGeometry();
        Halt();
        m_Destination = GetOffsetShowing(*Widget);
    } else {
        Halt();
        m_WidgetToShow = Widget;
    }
}

// Leaves m_Finger alone, so a drag in progress goes on.
void UScrollBox::Halt() {
    m_Velocity = 0;
    m_Destination.reset();
    m_bReleaseOnArrival = false;
    m_WidgetToShow = nullptr;
}

bool UScrollBox::ScrollBy(float Distance) {
    const float Wanted = m_Offset + Distance;
    m_Offset = std::clamp(Wanted, 0.f, m_MaxOffset);
    return m_Offset == Wanted;
}

// Adds up the placements from the widget to this box. These already contain the scroll and the
// padding, so the sum starts with m_Offset less the padding to give a position within the content.
float UScrollBox::GetOffsetShowing(const UWidget& Widget) const {
    float Start = m_Offset - Along({Padding.Left, Padding.Top});
    for (const UWidget* Step = &Widget; Step && Step != this; Step = Step->GetContainer()) {
        Start += Along(Step->GetCachedPlacement().GetPosition());
    }
    const float Window = Along(GetCachedGeometry().Size - Padding.GetTotal());
    const float End = Start + Along(Widget.GetCachedPlacement().GetSize());
    // Keeps the offset if the widget is in view. With a window of 100 at offset 0, a widget from
    // 150 to 180 gives 80. One longer than the window shows its start.
    return std::clamp(std::min(Start, std::max(m_Offset, End - Window)), 0.f, m_MaxOffset);
}

void UScrollBox::ArrangeChildren(const FLayoutPass& Pass, const FRect& Area) {
    const float Window = Along(Area.GetSize());
    // At least the window's length, so children with a Fill can use the spare room. Content of 500
    // in a window of 200 can scroll by 300.
    const float Length = std::max(Window, Along(MeasureChildren(Pass, Area.Width)));
    m_MaxOffset = Length - Window;
    m_Offset = std::min(m_Offset, m_MaxOffset);

    const auto ArrangeAtOffset = [&] {
        Super::ArrangeChildren(Pass, Orientation == EOrientation::Horizontal
                                         ? FRect{Area.X - m_Offset, Area.Y, Length, Area.Height}
                                         : FRect{Area.X, Area.Y - m_Offset, Area.Width, Length});
    };
    // Comes before the search for m_WidgetToShow, because GetOffsetShowing reads the placements
    // made here. A new offset then needs a second pass.
    ArrangeAtOffset();
    if (const UWidget* Widget = m_WidgetToShow.Get()) {
        m_WidgetToShow = nullptr;
        m_Offset = GetOffsetShowing(*Widget);
        ArrangeAtOffset();
    }
}

void UScrollBox::PaintContents(IPainter& Painter, const FPaintState& State) {
    Super::PaintContents(Painter, State);
    if (m_MaxOffset < 1 || ThumbStyle.IsEmpty()) return;

    const FVector2D Size = GetCachedGeometry().Size;
    const float Window = Along(Size);
    // The thumb is to the window as the window is to the content: 200 * 200 / 500 = 80. At offset
    // 150 of 300 it starts at 120 * 150 / 300 = 60.
    const float Length = std::max(ShortestThumb, Window * Window / (Window + m_MaxOffset));
    const float Start = (Window - Length) * m_Offset / m_MaxOffset;
    Painter.SetState(State);
    Painter.DrawBox(Orientation == EOrientation::Horizontal
                        ? FRect{Start, Size.Y - ThumbThickness, Length, ThumbThickness}
                        : FRect{Size.X - ThumbThickness, Start, ThumbThickness, Length},
                    ThumbStyle);
}

EReply UScrollBox::NativeOnPointerDown(const FGeometry&, const FPointerEvent&) {
    return EReply::Handled;
}

// Claims the finger only for a drag that is long enough and at least as far along the box as
// across it, which leaves crosswise drags to others.
bool UScrollBox::InterceptsPointerMove(const FPointerEvent& Event) {
    const float Travel = std::abs(Along(Event.GetTravel()));
    if (m_Finger || m_MaxOffset <= 0 || Travel <= FPointerEvent::DragDistance ||
        Travel < std::abs(Across(Event.GetTravel()))) {
        return false;
    }
    Halt();
    m_Finger = Event.Finger;
    return true;
}

EReply UScrollBox::NativeOnPointerMove(const FGeometry& Geometry, const FPointerEvent& Event) {
    if (m_Finger != Event.Finger) return EReply::Unhandled;
    // Old position less new, so the content follows the finger. Both points are converted, so the
    // distance is in the box's own units even when it is drawn scaled.
    const float Distance = Along(Geometry.AbsoluteToLocal(Event.ScreenPosition - Event.CursorDelta) -
                                 Geometry.AbsoluteToLocal(Event.ScreenPosition));
    ScrollBy(Distance);
    m_DraggedThisTick += Distance;
    return EReply::Handled;
}

EReply UScrollBox::NativeOnPointerUp(const FGeometry&, const FPointerEvent& Event) {
    if (m_Finger != Event.Finger) return EReply::Unhandled;
    m_Finger.reset();
    // A faster flick keeps its velocity and Coast calls Rest later, so the release is reported
    // once either way.
    if (!bInertia || std::abs(m_Velocity) < RestingSpeed) Rest();
    return EReply::Handled;
}

void UScrollBox::NativeOnPointerCancel(const FPointerEvent& Event) {
    if (m_Finger != Event.Finger) return;
    m_Finger.reset();
    Rest();
}

bool UScrollBox::NativeOnWheel(float Notches) {
    if (m_MaxOffset <= 0 || m_Finger) return false;
    // Read before Halt clears it. Counting from the destination lets quick notches add up: two
    // from 0 aim at 180, however far the first has got.
    const float From = m_Destination.value_or(m_Offset);
    Halt();
    m_Destination = std::clamp(From - Notches * WheelStep, 0.f, m_MaxOffset);
    m_bReleaseOnArrival = true;
    return true;
}

void UScrollBox::Animate(float DeltaSeconds) {
    const float Dragged = std::exchange(m_DraggedThisTick, 0.f);
    if (m_Finger) {
        // Averages with the last velocity to even out jerky input. A finger held still halves it
        // each tick, so a pause before letting go prevents a flick.
        if (DeltaSeconds > 0) m_Velocity = std::lerp(m_Velocity, Dragged / DeltaSeconds, 0.5f);
    } else if (m_Destination) {
        Glide(DeltaSeconds);
    } else if (m_Velocity != 0) {
        Coast(DeltaSeconds);
    }
}

void UScrollBox::Coast(float DeltaSeconds) {
    const bool bMovedFreely = ScrollBy(m_Velocity * DeltaSeconds);
    // The exponential makes the slowing independent of the tick length: after a quarter of a
    // second about 37% of the speed is left.
    m_Velocity *= std::exp(-Friction * DeltaSeconds);
    if (!bMovedFreely || std::abs(m_Velocity) < RestingSpeed) Rest();
}

void UScrollBox::Glide(float DeltaSeconds) {
    // The content may have become shorter since the destination was set.
    const float Destination = std::min(*m_Destination, m_MaxOffset);
    m_Offset = std::lerp(Destination, m_Offset, std::exp(-GlideRate * DeltaSeconds));
    if (std::abs(Destination - m_Offset) >= 1) return;
    m_Offset = Destination;
    m_Destination.reset();
    // True for the wheel only; a scroll started by ScrollWidgetIntoView ends without the event.
    if (m_bReleaseOnArrival) Rest();
}

void UScrollBox::Rest() {
    // Halts first, so a listener can start a new scroll without having it wiped.
    Halt();
    OnScrollRelease.Broadcast();
}

REFLECT(UScrollBox) {
    FIELDS(bInertia, ThumbStyle, OnScrollRelease);
    FUNCTIONS(GetScrollOffset, SetScrollOffset, ScrollToStart, ScrollToEnd, ScrollWidgetIntoView, IsScrolling);
}
