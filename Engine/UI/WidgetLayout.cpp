// How a widget is measured, placed, drawn and hit.

#include "UI/GameViewportClient.h"
#include "UI/Widget.h"

#include <algorithm>

namespace {

// Shared look for a disabled widget that has none of its own; Paint applies the tint and the grey
// level together.
constexpr FLinearColor DisabledTint{0.72f, 0.72f, 0.72f, 1};
constexpr float DisabledGrey = 0.9f;
// One step of an 8-bit channel: below this combined alpha Paint skips the widget and its contents.
constexpr float LeastVisibleAlpha = 1.f / 255;

struct FExtent {
    float Start;
    float Length;
};

/// Places a widget along one axis. Both alignment enumerations run fill, start, centre, end.
template <class EAlignment>
FExtent Align(FExtent Room, EAlignment Alignment, float Desired, bool bHasOwnSize) {
    // Fill stretches only a widget without a size of its own; one with a size goes on and is
    // centred by the first 0.5 below.
    if (Alignment == EAlignment::Fill && !bHasOwnSize) return Room;
    // Share of the spare length put before the widget. With room from 10, 100 long, and a length
    // of 40, start gives 10, centre 40 and end 70. An own size may exceed the room: 140 centred
    // starts at -10 and overhangs by 20 on both sides.
    constexpr float ShareBefore[] = {0.5f, 0, 0.5f, 1};
    const float Length = bHasOwnSize ? Desired : std::min(Desired, Room.Length);
    return {Room.Start + (Room.Length - Length) * ShareBefore[static_cast<size_t>(Alignment)], Length};
}

}  // namespace

const FGeometry& UWidget::GetGeometry() {
    // Brings a live widget's layout up to date first; otherwise the last arranged geometry is
    // returned as it stands.
    if (UGameViewportClient* Viewport = UGameViewportClient::Get(); Viewport && m_bLive) Viewport->UpdateLayout();
    return m_Geometry;
}

FVector2D UWidget::GetDesiredSize() {
    UGameViewportClient* Viewport = UGameViewportClient::Get();
    if (!Viewport) return {0, 0};
    // Measure expects a width that includes the margin and returns a size that includes it, so the
    // margin is added here and taken off the result. On screen, the width already given to the
    // widget is the limit.
    const float AvailableWidth = IsOnScreen() ? GetGeometry().Size.X : Viewport->GetViewportSize().X;
    return Measure(Viewport->BeginLayoutPass(), AvailableWidth + Margin.GetTotal().X) - Margin.GetTotal();
}

FVector2D UWidget::Measure(const FLayoutPass& Pass, float AvailableWidth) {
    // Holds one result, for this pass and this exact width; asking for another width in the same
    // pass measures again and replaces it.
    if (m_MeasuredInPass == Pass.Id && m_MeasuredForWidth == AvailableWidth) return m_DesiredSize;
    FVector2D Size{Width, Height};
    // A size of 0 or less means unset. When both are set, the contents need no measuring here.
    if (Width <= 0 || Height <= 0) {
        const float LineWidth = Width > 0 ? Width : std::max(0.f, AvailableWidth - Margin.GetTotal().X);
        const FVector2D Content = MeasureContent(Pass, LineWidth);
        Size = {Width > 0 ? Width : Content.X, Height > 0 ? Height : Content.Y};
    }
    m_MeasuredInPass = Pass.Id;
    m_MeasuredForWidth = AvailableWidth;
    return m_DesiredSize = Size + Margin.GetTotal();
}

void UWidget::Arrange(const FLayoutPass& Pass, const FTransform2D& ParentTransform, const FRect& Area) {
    const FRect Room = Margin.Shrink(Area);
    // A widget that fills both ways takes the room whatever its contents want, so its own
    // measuring is skipped.
    const bool bFillsRoom =
        HAlign == EHorizontalAlignment::Fill && VAlign == EVerticalAlignment::Fill && Width <= 0 && Height <= 0;
    const FVector2D Desired = bFillsRoom ? Room.GetSize() : Measure(Pass, Area.Width) - Margin.GetTotal();
    const FExtent Horizontal = Align({Room.X, Room.Width}, HAlign, Desired.X, Width > 0);
    const FExtent Vertical = Align({Room.Y, Room.Height}, VAlign, Desired.Y, Height > 0);

    // Position is added after alignment, so it shifts the widget without changing its size.
    m_Placement = {Horizontal.Start + Position.X, Vertical.Start + Position.Y, Horizontal.Length, Vertical.Length};
    m_Geometry.Size = m_Placement.GetSize();
    // Size and transform must be set before ArrangeContent, which hands both to the contents. The
    // render transform is left out of m_Placement, so it changes where things are drawn and hit
    // but not the placement.
    m_Geometry.Transform =
        ParentTransform * FTransform2D::Translation(m_Placement.GetPosition()) * GetRenderTransform(m_Geometry.Size);
    ArrangeContent(Pass);
}

FTransform2D UWidget::GetRenderTransform(FVector2D Size) const {
    const FVector2D Pivot = Size * RenderPivot;
    // The rightmost factor acts first: move the pivot to the origin, scale, shear, rotate, then
    // move back with the translation added. The pivot is a fraction of the size: 0.5, 0.5 on 200
    // by 100 turns about 100, 50.
    FTransform2D Transform = FTransform2D::Translation(Pivot + RenderTranslation);
    if (RenderAngle != 0) Transform = Transform * FTransform2D::Rotation(RenderAngle);
    if (RenderShear != FVector2D{}) Transform = Transform * FTransform2D::Shearing(RenderShear);
    return Transform * FTransform2D::Scaling(RenderScale) * FTransform2D::Translation(-Pivot);
}

FVector2D UWidget::MeasureContent(const FLayoutPass& Pass, float AvailableWidth) {
    FVector2D Size{0, 0};
    for (const TObjectPtr<UWidget>& Content : GetContents()) {
        // The size is replaced, not summed: the last content that is not collapsed decides, and
        // with none the result is zero.
        if (Content->Visibility != EVisibility::Collapsed) Size = Content->Measure(Pass, AvailableWidth);
    }
    return Size;
}

void UWidget::ArrangeContent(const FLayoutPass& Pass) {
    for (const TObjectPtr<UWidget>& Content : GetContents()) {
        if (Content->Visibility != EVisibility::Collapsed) {
            Content->Arrange(Pass, m_Geometry.Transform, m_Geometry.GetLocalRect());
        }
    }
}

bool UWidget::ShowsContent(const UWidget&) const {
    return true;
}

void UWidget::Paint(IPainter& Painter, const FPaintState& ParentState) {
    if (!IsVisible()) return;
    // A widget that colours itself passes on only its alpha, so its contents do not inherit its
    // colour.
    FPaintState State =
        ParentState.Tinted(ColoursItself() ? FLinearColor{1, 1, 1, ColorAndOpacity.A} : ColorAndOpacity);
    if (State.Tint.A < LeastVisibleAlpha) return;
    // A long list costs only the rows in its window.
    if (State.Clip && State.Clip->Intersect(m_Geometry.GetScreenBounds()).IsEmpty()) return;

    // Replaces the parent's transform, since Arrange has already multiplied that in.
    State.Transform = m_Geometry.Transform;
    State.Grey = std::max(State.Grey, Grey);
    // Grey is handed down and only grows, so inside a disabled widget, at 0.9 already, a disabled
    // child fails this test and is not tinted a second time.
    if (!bIsEnabled && !HasDisabledLook() && State.Grey < DisabledGrey) {
        State = State.Tinted(DisabledTint);
        State.Grey = DisabledGrey;
    }
    PaintSelf(Painter, State);
    // Clipping to the bounds applies to the contents, not to what PaintSelf drew.
    PaintContents(Painter, bClipsToBounds ? State.ClippedTo(m_Geometry.GetLocalRect()) : State);
}

void UWidget::PaintSelf(IPainter&, const FPaintState&) {}

void UWidget::PaintContents(IPainter& Painter, const FPaintState& State) {
    for (const TObjectPtr<UWidget>& Content : GetContents()) {
        if (ShowsContent(*Content)) Content->Paint(Painter, State);
    }
}

UWidget* UWidget::HitTest(FVector2D ScreenPosition) {
    if (!IsVisible() || Visibility == EVisibility::HitTestInvisible) return nullptr;
    if (bClipsToBounds && !m_Geometry.Contains(ScreenPosition)) return nullptr;

    const std::span<const TObjectPtr<UWidget>> Contents = GetContents();
    // Runs against the painting order, so the content drawn last, on top, is hit first.
    for (auto Content = Contents.rbegin(); Content != Contents.rend(); ++Content) {
        if (!ShowsContent(**Content)) continue;
        if (UWidget* Hit = (*Content)->HitTest(ScreenPosition)) return Hit;
    }
    // Contents were tried before this, so a widget that is shown but not Visible can still have
    // its contents hit.
    return Visibility == EVisibility::Visible && IsTouchable() && m_Geometry.Contains(ScreenPosition) ? this : nullptr;
}
