#include "UI/TouchRouter.h"

#include "UI/Button.h"
#include "UI/GameViewportClient.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32 MouseFinger = 0;

}  // namespace

bool FTouchRouter::Route(int32 Finger, FVector2D Position, bool bDown) {
    const bool bWasDown = m_Touches.contains(Finger);
    if (!bWasDown && !bDown) {
        if (Finger == MouseFinger) m_HoverPosition = Position;
        return false;
    }
    m_HoverPosition.reset();

    FTouch& Touch = m_Touches[Finger];
    if (!bWasDown) {
        Touch.Event = {Finger, Position, {0, 0}, Position};
        Press(Touch);
        return Touch.bTaken;
    }
    Touch.Event.CursorDelta = Position - std::exchange(Touch.Event.ScreenPosition, Position);
    Touch.bWandered |= Touch.Event.HasLeftPressPoint();
    if (Touch.Event.CursorDelta != FVector2D{}) Move(Touch);
    if (bDown) return Touch.bTaken;

    FTouch Lifted = std::move(m_Touches.extract(Finger).mapped());
    Lift(Lifted);
    return Lifted.bTaken;
}

void FTouchRouter::Press(FTouch& Touch) {
    m_Viewport.UpdateLayout();
    UWidget* Hit = m_Viewport.HitTest(Touch.Event.ScreenPosition);
    if (ClosePanelOutside(Touch, Hit)) return;
    if (UWidget* Focus = m_Viewport.GetKeyboardFocus(); Focus && Hit != Focus) Touch.FocusToLeave = Focus;
    for (UWidget* Widget = Hit; Widget; Widget = Widget->GetContainer()) Touch.Path.emplace_back(Widget);
    Touch.StillOver = Touch.Path;

    const bool bHitDisabled = Hit && !Hit->IsEnabledWithAncestors();
    // A button that shares its touch has taken it all the same.
    Touch.bTaken = Bubble(Touch, &UWidget::NativeOnPointerDown) || bHitDisabled || Cast<UButton>(Hit);
}

bool FTouchRouter::ClosePanelOutside(FTouch& Touch, const UWidget* Hit) {
    UWidget* Panel = m_Viewport.FindPanelClosedByTapOutside();
    if (!Panel || !m_Viewport.LiesOutside(Hit, *Panel)) return false;
    // The finger is spent: nothing under the panel hears of it, nor does the world.
    Touch.bTaken = true;
    m_Viewport.SetKeyboardFocus(nullptr);
    Panel->OnCloseRequested.Broadcast();
    return true;
}

void FTouchRouter::Move(FTouch& Touch) {
    if (Touch.Drag || Touch.Path.empty()) return;
    m_Viewport.UpdateLayout();
    if (!Touch.bIntercepted) OfferInterception(Touch);
    Bubble(Touch, &UWidget::NativeOnPointerMove);
    if (Touch.DragCandidate.Get() && Touch.Event.HasLeftPressPoint()) BeginDrag(Touch);
    ReportLeaves(
        Touch, [&](const UWidget& Widget) { return !Widget.GetCachedGeometry().Contains(Touch.Event.ScreenPosition); });
}

void FTouchRouter::Lift(FTouch& Touch) {
    if (Touch.Drag) {
        Drop(Touch);
    } else if (!Touch.Path.empty()) {
        m_Viewport.UpdateLayout();
        Bubble(Touch, &UWidget::NativeOnPointerUp);
        // Whoever was disabled meanwhile, or stands above the widget that handled the release, must let go too.
        CancelPath(Touch, Touch.Path.size());
    }
    // A tap elsewhere commits a text only once it has done its own work, so that what the commit brings up (a wait's
    // cover, say) cannot come between that tap and the button it was meant for.
    if (UWidget* Left = Touch.FocusToLeave.Get(); Left && Left == m_Viewport.GetKeyboardFocus())
        m_Viewport.SetKeyboardFocus(nullptr);
}

bool FTouchRouter::Bubble(FTouch& Touch, FHandler Handler) {
    for (const TWeakObjectPtr<UWidget>& Step : std::vector(Touch.Path)) {
        UWidget* Widget = Step.Get();
        if (!Widget || !Widget->IsLive() || !Widget->IsEnabledWithAncestors()) continue;
        const EReply Reply = (Widget->*Handler)(Widget->GetCachedGeometry(), Touch.Event);
        if (Reply == EReply::DetectDrag) Touch.DragCandidate = Widget;
        if (Reply != EReply::Unhandled) return true;
    }
    return false;
}

void FTouchRouter::OfferInterception(FTouch& Touch) {
    for (size_t Index = 0; Index < Touch.Path.size(); ++Index) {
        UWidget* Widget = Touch.Path[Index].Get();
        if (!Widget || !Widget->IsEnabledWithAncestors() || !Widget->InterceptsPointerMove(Touch.Event)) continue;
        Touch.bIntercepted = true;
        Touch.DragCandidate = nullptr;
        CancelPath(Touch, Index);
        return;
    }
}

void FTouchRouter::BeginDrag(FTouch& Touch) {
    UWidget* Source = Touch.DragCandidate.Get();
    Touch.DragCandidate = nullptr;
    if (!Source->IsLive()) return;

    const FGeometry Geometry = Source->GetCachedGeometry();
    UDragDropOperation* Operation = Source->NativeOnDragDetected(Geometry, Touch.Event);
    if (!Operation) return;
    const FTransform2D Grip = FTransform2D::Translation(-Touch.Event.PressPosition) * Geometry.Transform;
    Touch.Drag = FDrag{Operation, Source, Grip, Geometry.Size};
    CancelPath(Touch, Touch.Path.size());
}

void FTouchRouter::Drop(const FTouch& Touch) {
    m_Viewport.UpdateLayout();
    UDragDropOperation* Operation = Touch.Drag->Operation.Get();
    for (UWidget* Site = m_Viewport.HitTest(Touch.Event.ScreenPosition); Site; Site = Site->GetContainer()) {
        if (Site->IsEnabledWithAncestors() && Site->NativeOnDrop(Site->GetCachedGeometry(), Touch.Event, Operation)) {
            return;
        }
    }
    Touch.Drag->Source->NativeOnDragCancelled(Touch.Event, Operation);
}

void FTouchRouter::CancelPath(FTouch& Touch, size_t Count) {
    const std::vector Cancelled(Touch.Path.begin(), Touch.Path.begin() + static_cast<ptrdiff_t>(Count));
    Touch.Path.erase(Touch.Path.begin(), Touch.Path.begin() + static_cast<ptrdiff_t>(Count));
    for (const TWeakObjectPtr<UWidget>& Step : Cancelled) {
        if (UWidget* Widget = Step.Get()) Widget->NativeOnPointerCancel(Touch.Event);
    }
    ReportLeaves(Touch, [&](const UWidget& Widget) {
        return std::ranges::any_of(Cancelled, [&](const auto& Step) { return Step.Get() == &Widget; });
    });
}

void FTouchRouter::ReportLeaves(FTouch& Touch, const std::function<bool(const UWidget&)>& HasLeft) {
    for (const TWeakObjectPtr<UWidget>& Step : std::exchange(Touch.StillOver, {})) {
        UWidget* Widget = Step.Get();
        if (Widget && HasLeft(*Widget)) {
            Widget->NativeOnPointerLeave(Touch.Event);
        } else if (Widget) {
            Touch.StillOver.push_back(Step);
        }
    }
}

void FTouchRouter::CancelAll() {
    for (auto& [Finger, Touch] : m_Touches) {
        if (const std::optional<FDrag> Drag = std::exchange(Touch.Drag, std::nullopt)) {
            Drag->Source->NativeOnDragCancelled(Touch.Event, Drag->Operation.Get());
        }
        CancelPath(Touch, Touch.Path.size());
        // A finger that the world had is nobody's too: the world that follows did not see it come down.
        Touch.bTaken = true;
    }
}

void FTouchRouter::ResumeLostPresses() {
    for (auto& [Finger, Touch] : m_Touches) {
        if (Touch.Drag) continue;
        for (const TWeakObjectPtr<UWidget>& Step : std::vector(Touch.StillOver)) {
            auto* Button = Cast<UButton>(Step.Get());
            if (!Button || !Button->HasLostPressOf(Finger) || !Button->IsOnScreen()) continue;
            m_Viewport.UpdateLayout();
            const UWidget* Hit = m_Viewport.HitTest(Touch.Event.ScreenPosition);
            if (Hit && Hit->IsWithin(Button) && Button->IsEnabledWithAncestors()) Button->ResumePress(Finger);
        }
        TakeUpByHeldButton(Touch);
    }
}

bool FTouchRouter::TakeUpByHeldButton(FTouch& Touch) {
    // Such a finger came down before the button was there: on what has gone since, such as a loading screen or the
    // world before a map opened, or on the world that the button now covers. A finger that has moved on was doing
    // something else, and one that a widget on the screen holds is that widget's.
    if (Touch.bIntercepted || Touch.bWandered) return false;
    const bool bHoldsAnything = std::ranges::any_of(Touch.Path, [](const TWeakObjectPtr<UWidget>& Step) {
        const UWidget* Widget = Step.Get();
        return Widget && Widget->IsOnScreen();
    });
    if (Touch.bTaken && bHoldsAnything) return false;

    m_Viewport.UpdateLayout();
    UWidget* Hit = m_Viewport.HitTest(Touch.Event.ScreenPosition);
    UButton* Button = nullptr;
    for (UWidget* Widget = Hit; Widget && !Button; Widget = Widget->GetContainer()) Button = Cast<UButton>(Widget);
    if (!Button || !Button->bTakesBackHeldPress || !Button->IsEnabledWithAncestors() || Button->IsPressed())
        return false;

    // The world lets go of the finger as cancelled, and hears nothing more of it.
    if (!std::exchange(Touch.bTaken, true)) m_Viewport.OnWorldTouchCancelled.Execute(Touch.Event.Finger);
    Touch.Path.clear();
    for (UWidget* Widget = Hit; Widget; Widget = Widget->GetContainer()) Touch.Path.emplace_back(Widget);
    Touch.StillOver = Touch.Path;
    return Button->TakeUpRestingFinger(Touch.Event.Finger);
}

void FTouchRouter::ArrangeDragVisuals(const FLayoutPass& Pass) {
    for (const auto& [Finger, Touch] : m_Touches) {
        UWidget* Visual = Touch.GetDragVisual();
        if (!Visual) continue;
        const FVector2D Size = Touch.Drag->Size + Visual->Margin.GetTotal();
        Visual->Arrange(Pass, FTransform2D::Translation(Touch.Event.ScreenPosition) * Touch.Drag->Grip,
                        {-Visual->Margin.Left, -Visual->Margin.Top, Size.X, Size.Y});
    }
}

void FTouchRouter::PaintDragVisuals(IPainter& Painter) const {
    for (const auto& [Finger, Touch] : m_Touches) {
        if (UWidget* Visual = Touch.GetDragVisual()) Visual->Paint(Painter, {});
    }
}
