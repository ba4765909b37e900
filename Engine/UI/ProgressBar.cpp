/*
 * Draws a fraction as a bar or a ring, and lets a slider set that fraction from the pointer.
 * PaintSelf chooses between PaintRing and PaintBar, which both draw the background first and then
 * the tinted fill, taking its length from GetFraction. The slider reuses PaintBar on a narrower
 * rectangle. Its painting and its pointer handling must use the same handle size, or the handle
 * would not sit under the pointer.
 */
#include "UI/ProgressBar.h"

#include <algorithm>
#include <utility>

namespace {

/// The part of a track that is filled. A slanted fill keeps its slanted ends, so it starts at the slant's width.
FRect GetFilledPart(const FRect& Track, float Fraction, EBarFillType FillType, float Slant) {
    // Y grows downwards, so the fill starts lower the emptier it is: at 0.3 of a height of 100 it
    // starts at 70 and is 30 high.
    if (FillType == EBarFillType::BottomToTop) {
        return {Track.X, Track.Y + Track.Height * (1 - Fraction), Track.Width, Track.Height * Fraction};
    }
    // A slant of 20 on a track of 200 gives 20 + 180 * 0.5 = 110 at one half, and the full 200 at
    // 1.
    const float Length = std::abs(Slant) + (Track.Width - std::abs(Slant)) * Fraction;
    return {Track.X + (FillType == EBarFillType::RightToLeft ? Track.Width - Length : 0), Track.Y, Length,
            Track.Height};
}

}  // namespace

float UProgressBar::GetFraction() const {
    // The comparison is also false for NaN, which therefore draws as empty.
    return Percent > 0 ? std::min(Percent, 1.f) : 0;
}

void UProgressBar::PaintSelf(IPainter& Painter, const FPaintState& State) {
    const FRect Rect = GetCachedGeometry().GetLocalRect();
    if (FillType == EBarFillType::Clockwise) {
        PaintRing(Painter, State);
    } else {
        PaintBar(Painter, State, Rect);
    }
}

void UProgressBar::PaintBar(IPainter& Painter, const FPaintState& State, const FRect& Rect) const {
    Painter.SetState(State);
    if (!BackgroundStyle.IsEmpty()) Painter.DrawBox(Rect, BackgroundStyle);
    // Needed because a slanted fill has the slant's width even at 0.
    if (GetFraction() <= 0) return;
    const FRect Track = FMargin{FillInset, FillInset, FillInset, FillInset}.Shrink(Rect);
    Painter.SetState(State.Tinted(FillColorAndOpacity));
    Painter.DrawBox(GetFilledPart(Track, GetFraction(), FillType, FillStyle.Slant), FillStyle);
}

void UProgressBar::PaintRing(IPainter& Painter, const FPaintState& State) const {
    const FRect Rect = GetCachedGeometry().GetLocalRect();
    const float Radius = std::min(Rect.Width, Rect.Height) / 2;
    const float Band = Thickness > 0 ? Thickness : Radius;
    Painter.SetState(State);
    if (BackgroundStyle.Color.A > 0) Painter.DrawArc(Rect.GetCenter(), Radius, Band, 0, 360, BackgroundStyle.Color);
    if (GetFraction() <= 0) return;
    Painter.SetState(State.Tinted(FillColorAndOpacity));
    Painter.DrawArc(Rect.GetCenter(), Radius, Band, 0, 360 * GetFraction(), FillStyle.Color);
}

// A press counts as a move, so the handle jumps to the pointer at once.
EReply USlider::NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) {
    return NativeOnPointerMove(Geometry, Event);
}

EReply USlider::NativeOnPointerMove(const FGeometry& Geometry, const FPointerEvent& Event) {
    const float Handle = Geometry.Size.Y;
    // The handle's centre travels from half a handle inside one end to half a handle inside the
    // other. For 220 by 20 the travel is 200, and a pointer at 110 gives (110 - 10) / 200 = 0.5.
    // The minimum of 1 avoids dividing by zero.
    const float Travel = std::max(1.f, Geometry.Size.X - Handle);
    const float Value = std::clamp((Geometry.AbsoluteToLocal(Event.ScreenPosition).X - Handle / 2) / Travel, 0.f, 1.f);
    // Stores the value before the event, so listeners read the new one. Dragging on beyond an end
    // fires nothing more.
    if (std::exchange(Percent, Value) != Value) {
        OnValueChanged.Broadcast(Value);
    }
    return EReply::Handled;
}

void USlider::PaintSelf(IPainter& Painter, const FPaintState& State) {
    const FVector2D Size = GetCachedGeometry().Size;
    const float Handle = Size.Y;
    // Inset by half a handle on both sides, so the track ends where the handle's centre does.
    PaintBar(Painter, State, {Handle / 2, (Size.Y - Thickness) / 2, Size.X - Handle, Thickness});
    Painter.SetState(State);
    Painter.DrawBox({(Size.X - Handle) * GetFraction(), 0, Handle, Handle}, HandleStyle);
}

REFLECT(UProgressBar) {
    FIELDS(Percent, FillType, BackgroundStyle, FillStyle, FillColorAndOpacity, FillInset, Thickness);
    FUNCTIONS(GetPercent, SetPercent, SetFillColorAndOpacity);
}

REFLECT(USlider) {
    FIELDS(HandleStyle, OnValueChanged);
    FUNCTIONS(GetValue, SetValue);
}
