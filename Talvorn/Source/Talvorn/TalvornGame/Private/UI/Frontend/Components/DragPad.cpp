/*
 * Reports each pointer move to a bound callback before the usual handling.
 */
#include "UI/Frontend/Components/DragPad.h"

EReply UDragPad::NativeOnPointerMove(const FGeometry& Geometry, const FPointerEvent& Event) {
    OnTouchMovedCallback.ExecuteIfBound(this, Event);
    return Super::NativeOnPointerMove(Geometry, Event);
}

REFLECT(UDragPad) {}
