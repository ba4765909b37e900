#pragma once

#include "UI/Frontend/Components/ComponentBase.h"

class UDropSite;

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

    virtual void AttachItem(UDragItem* Item) = 0;
    virtual void DetachItem(UDragItem* Item) = 0;
    virtual bool SwappingEnabled() const = 0;
    virtual UDragItem* GetItemForSwap() const = 0;
    virtual UDragItem* DetachItemForSwap() = 0;
    virtual bool CanAcceptItem(UDragItem* /*Item*/) const { return true; }

    bool bOccupied = false;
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
