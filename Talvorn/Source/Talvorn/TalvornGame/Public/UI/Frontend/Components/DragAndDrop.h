#pragma once

#include "UI/Frontend/Components/ComponentBase.h"

class UDropSite;
class UQuorlTextWidget;

/// What can be dragged from one drop site to another. A drop that is refused sends it back.
class UDragItem : public UComponentBase {
    DECLARE_CLASS(UDragItem, UComponentBase)
public:
    EReply NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
    UDragDropOperation* NativeOnDragDetected(const FGeometry& Geometry, const FPointerEvent& Event) override;
    void NativeOnDragCancelled(const FPointerEvent& Event, UDragDropOperation* Operation) override;

    TWeakObjectPtr<UDropSite> mCurDropSite;
    bool bDragEnabled = false;
};

class UItemDragDropOperation : public UDragDropOperation {
    DECLARE_CLASS(UItemDragDropOperation, UDragDropOperation)
public:
    TWeakObjectPtr<UDropSite> mOriginalDropSite;
};

/// Takes dropped items. When it is occupied, its item changes places with the dropped one.
class UDropSite : public UUserWidget {
    DECLARE_CLASS(UDropSite, UUserWidget)
public:
    UDropSite() { Visibility = EVisibility::Visible; }

    bool NativeOnDrop(const FGeometry& Geometry, const FPointerEvent& Event, UDragDropOperation* Operation) override;

    /// Whether the site pulses to invite the item being dragged. No site here draws it yet.
    virtual void SetPulseForDropItem(bool bPulse) { bPulseForDropItem = bPulse; }
    virtual bool GetPulseForDropItem() const { return bPulseForDropItem; }
    virtual void AttachItem(UDragItem* Item) = 0;
    virtual void DetachItem(UDragItem* Item) = 0;
    virtual bool SwappingEnabled() const = 0;
    virtual UDragItem* GetItemForSwap() const = 0;
    virtual UDragItem* DetachItemForSwap() = 0;
    virtual bool CanAcceptItem(UDragItem* /*Item*/) const { return true; }

    bool bOccupied = false;

private:
    bool bPulseForDropItem = false;
};

/// A drop site for one item.
class UItemSlot : public UDropSite {
    DECLARE_CLASS(UItemSlot, UDropSite)
public:
    void AttachItem(UDragItem* Item) override;
    void DetachItem(UDragItem* Item) override;
    bool SwappingEnabled() const override { return true; }
    UDragItem* GetItemForSwap() const override;
    UDragItem* DetachItemForSwap() override;

    TObjectPtr<UPanelWidget> mContainer;
};

class UScrollBox;

/// A developer's drag item for the draggable scroll box: inside it, the box decides when a press becomes a drag.
class UTestDragItem : public UDragItem {
    DECLARE_CLASS(UTestDragItem, UDragItem)
public:
    UTestDragItem();

    EReply NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
    EReply NativeOnPointerMove(const FGeometry& Geometry, const FPointerEvent& Event) override;
    EReply NativeOnPointerUp(const FGeometry& Geometry, const FPointerEvent& Event) override;

    TEvent<UWidget*> ItemPressed;
    TEvent<> ItemReleased;
    /// Its label; the layout may have none.
    TObjectPtr<UQuorlTextWidget> mTxt;
    bool bInsideScroll = false;
    /// The next move starts a drag.
    bool bTriggerDrag = false;
};

/// A row of items that scrolls sideways; pulling an item up or down takes it out of the row.
class UDraggableScrollBox : public UItemSlot {
    DECLARE_CLASS(UDraggableScrollBox, UItemSlot)
public:
    /// Never occupied, so a drop here never swaps.
    void AttachItem(UDragItem* Item) override;
    void OnItemPressed(UWidget* ItemPress);
    void OnItemReleased();

    EReply NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
    EReply NativeOnPointerMove(const FGeometry& Geometry, const FPointerEvent& Event) override;
    EReply NativeOnPointerUp(const FGeometry& Geometry, const FPointerEvent& Event) override;
    void NativeOnPointerLeave(const FPointerEvent& Event) override;

    TObjectPtr<UScrollBox> mScrollBox;
    /// How far a finger moves across the row before the pressed item is dragged.
    float DragTreshold = 0;
    bool bTestMouseMove = false;
    FVector2D InitialDragPos{0, 0};
    // For the script.
    float ContentWidth = 0, WidgetWidth = 0, ScrollOffset = 0;
    TObjectPtr<UWidget> CurrentPressedItem;
    TWeakObjectPtr<UTestDragItem> CurrentScrollItem;
};
