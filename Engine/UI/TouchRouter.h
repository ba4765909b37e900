#pragma once

#include "UI/Widget.h"

#include <map>

class UGameViewportClient;

/// Turns the states of the fingers into the widgets' pointer events, drags and drops.
class FTouchRouter {
public:
    explicit FTouchRouter(UGameViewportClient& Viewport) : m_Viewport(Viewport) {}

    /// See UGameViewportClient::InputTouch.
    bool Route(int32 Finger, FVector2D Position, bool bDown);
    /// Ends every drag and press, leaving the fingers to nobody, the world included, until they are lifted.
    void CancelAll();
    /// Gives a button that was taken off the screen under a held finger its press back once it is under that finger
    /// again, provided the finger has not left it meanwhile. A held button that comes on the screen under a finger that
    /// rests where it came down, on a widget or a world that has gone since, such as a loading screen, or on the world
    /// that the button now covers, takes up that finger too; the world is told that it has lost it.
    void ResumeLostPresses();

    void ArrangeDragVisuals(const FLayoutPass& Pass);
    void PaintDragVisuals(IPainter& Painter) const;
    /// Where the mouse rests with no button down.
    std::optional<FVector2D> GetHoverPosition() const { return m_HoverPosition; }

private:
    struct FDrag {
        TObjectPtr<UDragDropOperation> Operation;
        TObjectPtr<UWidget> Source;
        /// The source as it lay on the screen, relative to the finger.
        FTransform2D Grip;
        FVector2D Size{0, 0};
    };
    struct FTouch {
        UWidget* GetDragVisual() const { return Drag ? Drag->Operation->DefaultDragVisual.Get() : nullptr; }

        FPointerEvent Event;
        /// From the widget that was hit to the root.
        std::vector<TWeakObjectPtr<UWidget>> Path;
        /// Those of the path that the finger has not left yet.
        std::vector<TWeakObjectPtr<UWidget>> StillOver;
        TWeakObjectPtr<UWidget> DragCandidate;
        /// The text that had the keyboard when the finger came down elsewhere.
        TWeakObjectPtr<UWidget> FocusToLeave;
        std::optional<FDrag> Drag;
        bool bTaken = false;
        bool bIntercepted = false;
        /// Whether the finger has ever gone further than a tap from where it came down.
        bool bWandered = false;
    };
    using FHandler = EReply (UWidget::*)(const FGeometry&, const FPointerEvent&);

    void Press(FTouch& Touch);
    void Move(FTouch& Touch);
    void Lift(FTouch& Touch);
    /// Spends the press on closing the panel in front, when it lands outside that panel. Returns whether it did.
    bool ClosePanelOutside(FTouch& Touch, const UWidget* Hit);
    /// Returns whether a widget handled the event.
    bool Bubble(FTouch& Touch, FHandler Handler);
    void OfferInterception(FTouch& Touch);
    void BeginDrag(FTouch& Touch);
    void Drop(const FTouch& Touch);
    /// See ResumeLostPresses. Returns whether a button took the finger up.
    bool TakeUpByHeldButton(FTouch& Touch);
    /// Takes the finger from the first Count widgets of its path.
    void CancelPath(FTouch& Touch, size_t Count);
    void ReportLeaves(FTouch& Touch, const std::function<bool(const UWidget&)>& HasLeft);

    UGameViewportClient& m_Viewport;
    std::map<int32, FTouch> m_Touches;
    std::optional<FVector2D> m_HoverPosition;
};
