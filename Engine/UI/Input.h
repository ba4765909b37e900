#pragma once

#include "Object/Object.h"
#include "UI/Geometry.h"

class UWidget;

/// Where a widget lies on the screen, render transforms included.
struct FGeometry {
    FTransform2D Transform;
    FVector2D Size{0, 0};

    FVector2D GetLocalSize() const { return Size; }
    FRect GetLocalRect() const { return {0, 0, Size.X, Size.Y}; }
    FRect GetScreenBounds() const { return Transform.Bounds(GetLocalRect()); }
    FVector2D LocalToAbsolute(FVector2D Local) const { return Transform.Apply(Local); }
    FVector2D AbsoluteToLocal(FVector2D ScreenPosition) const;
    bool Contains(FVector2D ScreenPosition) const;
};

/// One finger's press, move or release, in the viewport's layout units.
struct FPointerEvent {
    DECLARE_STRUCT(FPointerEvent)
    /// How far a finger travels before it drags or scrolls instead of tapping.
    static constexpr float DragDistance = 12;

    FVector2D GetTravel() const { return ScreenPosition - PressPosition; }
    bool HasLeftPressPoint() const;

    int32 Finger = 0;
    FVector2D ScreenPosition{0, 0};
    /// Since the previous event of this finger.
    FVector2D CursorDelta{0, 0};
    FVector2D PressPosition{0, 0};
};

/// A widget's answer to a pointer event. An unhandled event goes on to the widget's parent.
enum class EReply : uint8 {
    Unhandled,
    Handled,
    /// Handled, and the widget gets NativeOnDragDetected once the finger has travelled far enough.
    DetectDrag,
};

enum class EEditKey : uint8 { Backspace, Enter, Escape };

/// What a finger carries from the start of a drag to its drop.
class UDragDropOperation : public UObject {
    DECLARE_CLASS(UDragDropOperation, UObject)
public:
    TObjectPtr<UObject> Payload;
    /// Drawn under the finger, above everything else.
    TObjectPtr<UWidget> DefaultDragVisual;
};
