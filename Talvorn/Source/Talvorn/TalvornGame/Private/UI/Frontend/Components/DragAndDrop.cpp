/*
 * Moves items between drop sites by dragging, swapping two when the target is taken. Starting a
 * drag detaches the item, and the operation remembers the site it left, so that a cancelled drag
 * can return it and a swap knows where to send the other item. In the scroll box a press must
 * first be told apart from scrolling: the box measures the movement and sets a trigger on the
 * pressed item, which then asks for the drag.
 */
#include "UI/Frontend/Components/DragAndDrop.h"

#include "UI/Frontend/Components/QuorlTextWidget.h"

#include "UI/Panels.h"
#include "UI/ScrollBox.h"

namespace {

UDropSite* GetOriginalSite(UDragDropOperation* Operation) {
    const auto* ItemDrag = Cast<UItemDragDropOperation>(Operation);
    return ItemDrag ? ItemDrag->mOriginalDropSite.Get() : nullptr;
}

}  // namespace

EReply UDragItem::NativeOnPointerDown(const FGeometry&, const FPointerEvent&) {
    return bDragEnabled ? EReply::DetectDrag : EReply::Unhandled;
}

UDragDropOperation* UDragItem::NativeOnDragDetected(const FGeometry&, const FPointerEvent&) {
    // An item that sits in no site cannot be dragged, as a cancelled drag would have nowhere to
    // return it.
    if (!bDragEnabled || !mCurDropSite) return nullptr;
    auto* Operation = NewObject<UItemDragDropOperation>(nullptr);
    Operation->Payload = this;
    Operation->DefaultDragVisual = this;
    // Must be stored before DetachItem, which in a slot clears mCurDropSite.
    Operation->mOriginalDropSite = mCurDropSite;
    mCurDropSite->DetachItem(this);
    return Operation;
}

void UDragItem::NativeOnDragCancelled(const FPointerEvent&, UDragDropOperation* Operation) {
    if (UDropSite* Home = GetOriginalSite(Operation)) Home->AttachItem(this);
}

// Every refusal comes before anything moves. If A is dragged from slot 1 onto slot 2 holding B,
// slot 1 is first asked whether it accepts B; then B moves to slot 1 and A takes slot 2. An item
// dropped back on its own slot finds it free, because starting the drag detached it.
bool UDropSite::NativeOnDrop(const FGeometry&, const FPointerEvent&, UDragDropOperation* Operation) {
    // Whatever else a finger may carry is no item of ours.
    UDragItem* Item = Operation ? Cast<UDragItem>(Operation->Payload.Get()) : nullptr;
    if (!Item || !CanAcceptItem(Item)) return false;
    if (bOccupied) {
        UDropSite* Source = GetOriginalSite(Operation);
        if (!SwappingEnabled() || !Source || !Source->CanAcceptItem(GetItemForSwap())) return false;
        Source->AttachItem(DetachItemForSwap());
    }
    AttachItem(Item);
    return true;
}

// Does not look for an occupant; NativeOnDrop has moved it out before calling this.
void UItemSlot::AttachItem(UDragItem* Item) {
    if (!Item) return;
    mContainer->AddChild(Item);
    Item->mCurDropSite = this;
    bOccupied = true;
}

void UItemSlot::DetachItem(UDragItem* Item) {
    // RemoveChild fails for an item that is not in this slot, and the slot then keeps its state.
    if (!Item || !mContainer->RemoveChild(Item)) return;
    Item->mCurDropSite = nullptr;
    bOccupied = false;
}

// Relies on the slot holding a single item, the container's first child.
UDragItem* UItemSlot::GetItemForSwap() const {
    return Cast<UDragItem>(mContainer->GetChildAt(0));
}

UDragItem* UItemSlot::DetachItemForSwap() {
    UDragItem* Item = GetItemForSwap();
    DetachItem(Item);
    return Item;
}

// ---- The draggable scroll box

UTestDragItem::UTestDragItem() {
    bDragEnabled = true;
    Visibility = EVisibility::Visible;
}

EReply UTestDragItem::NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) {
    if (!bInsideScroll) return Super::NativeOnPointerDown(Geometry, Event);
    // Left to the box, so that a sideways move scrolls.
    ItemPressed.Broadcast(this);
    return EReply::Unhandled;
}

EReply UTestDragItem::NativeOnPointerMove(const FGeometry&, const FPointerEvent&) {
    if (!bInsideScroll || !bTriggerDrag) return EReply::Unhandled;
    // Clearing the trigger lets each one start just one drag.
    bTriggerDrag = false;
    return EReply::DetectDrag;
}

EReply UTestDragItem::NativeOnPointerUp(const FGeometry&, const FPointerEvent&) {
    ItemReleased.Broadcast();
    return EReply::Unhandled;
}

void UDraggableScrollBox::AttachItem(UDragItem* Item) {
    if (!Item || !mContainer) return;
    mContainer->AddChild(Item);
    Item->mCurDropSite = this;
    if (auto* TestItem = Cast<UTestDragItem>(Item)) {
        // An item can come back to the box after a drag; the IsBound tests keep it from being
        // bound a second time.
        if (!TestItem->ItemPressed.IsBound()) TestItem->ItemPressed.Add(this, &UDraggableScrollBox::OnItemPressed);
        if (!TestItem->ItemReleased.IsBound()) TestItem->ItemReleased.Add(this, &UDraggableScrollBox::OnItemReleased);
        TestItem->bInsideScroll = true;
    }
}

void UDraggableScrollBox::OnItemPressed(UWidget* ItemPress) {
    CurrentScrollItem = Cast<UTestDragItem>(ItemPress);
}

void UDraggableScrollBox::OnItemReleased() {
    bTestMouseMove = false;
    CurrentScrollItem = nullptr;
}

EReply UDraggableScrollBox::NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) {
    bTestMouseMove = true;
    // Kept in the box's local coordinates, so the threshold is in the box's own units.
    InitialDragPos = Geometry.AbsoluteToLocal(Event.ScreenPosition);
    return EReply::Unhandled;
}

// Only vertical distance counts. With a threshold of 20, moving 60 sideways and 5 down leaves the
// gesture to scrolling, while 25 up or down sets the trigger. The test then ends until the next
// press.
EReply UDraggableScrollBox::NativeOnPointerMove(const FGeometry& Geometry, const FPointerEvent& Event) {
    if (bTestMouseMove &&
        std::abs(InitialDragPos.Y - Geometry.AbsoluteToLocal(Event.ScreenPosition).Y) > DragTreshold) {
        bTestMouseMove = false;
        if (UTestDragItem* Item = CurrentScrollItem.Get()) Item->bTriggerDrag = true;
    }
    return EReply::Unhandled;
}

EReply UDraggableScrollBox::NativeOnPointerUp(const FGeometry&, const FPointerEvent&) {
    return EReply::Unhandled;
}

// Also takes back a trigger that has not been used, so no drag starts after the pointer has left.
void UDraggableScrollBox::NativeOnPointerLeave(const FPointerEvent&) {
    bTestMouseMove = false;
    if (UTestDragItem* Item = CurrentScrollItem.Get()) Item->bTriggerDrag = false;
}

REFLECT(UDragItem) {
    FIELDS(mCurDropSite);
}

REFLECT(UItemDragDropOperation) {
    FIELDS(mOriginalDropSite);
}

REFLECT(UDropSite) {}

REFLECT(UItemSlot) {
    FIELDS(mContainer);
}

REFLECT(UTestDragItem) {
    FIELDS(mTxt, bInsideScroll, bTriggerDrag);
}

REFLECT(UDraggableScrollBox) {
    FIELDS(mScrollBox, DragTreshold, bTestMouseMove, InitialDragPos, ContentWidth, WidgetWidth, ScrollOffset,
           CurrentPressedItem, CurrentScrollItem);
    FUNCTIONS(OnItemPressed, OnItemReleased);
}
