#include "UI/Frontend/Components/DragAndDrop.h"

#include "UI/Panels.h"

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
    if (!bDragEnabled || !mCurDropSite) return nullptr;
    auto* Operation = NewObject<UItemDragDropOperation>(nullptr);
    Operation->Payload = this;
    Operation->DefaultDragVisual = this;
    Operation->mOriginalDropSite = mCurDropSite;
    mCurDropSite->DetachItem(this);
    return Operation;
}

void UDragItem::NativeOnDragCancelled(const FPointerEvent&, UDragDropOperation* Operation) {
    if (UDropSite* Home = GetOriginalSite(Operation)) Home->AttachItem(this);
}

bool UDropSite::NativeOnDrop(const FGeometry&, const FPointerEvent&, UDragDropOperation* Operation) {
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

void UItemSlot::AttachItem(UDragItem* Item) {
    if (!Item) return;
    mContainer->AddChild(Item);
    Item->mCurDropSite = this;
    bOccupied = true;
}

void UItemSlot::DetachItem(UDragItem* Item) {
    if (!Item || !mContainer->RemoveChild(Item)) return;
    Item->mCurDropSite = nullptr;
    bOccupied = false;
}

UDragItem* UItemSlot::GetItemForSwap() const {
    return Cast<UDragItem>(mContainer->GetChildAt(0));
}

UDragItem* UItemSlot::DetachItemForSwap() {
    UDragItem* Item = GetItemForSwap();
    DetachItem(Item);
    return Item;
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
