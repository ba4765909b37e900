/*
 * Converts screen points to a widget's own space and tells a drag from a tap.
 */
#include "UI/Input.h"

#include "UI/Widget.h"

FVector2D FGeometry::AbsoluteToLocal(FVector2D ScreenPosition) const {
    // A flattened transform has no inverse; the position then comes back unchanged, whereas
    // Contains accepts no point at all.
    return Transform.Inverse().value_or(FTransform2D{}).Apply(ScreenPosition);
}

bool FGeometry::Contains(FVector2D ScreenPosition) const {
    const std::optional<FTransform2D> ToLocal = Transform.Inverse();
    return ToLocal && GetLocalRect().Contains(ToLocal->Apply(ScreenPosition));
}

bool FPointerEvent::HasLeftPressPoint() const {
    // Travel of exactly DragDistance still counts as a tap.
    return GetTravel().Size() > DragDistance;
}

REFLECT(FPointerEvent) {
    FIELDS(Finger, ScreenPosition, CursorDelta, PressPosition);
}

REFLECT(UDragDropOperation) {
    FIELDS(Payload, DefaultDragVisual);
}
