#pragma once

#include "UI/UserWidget.h"

/// An unseen area that reports the fingers moving over it, for turning a character.
class UDragPad : public UUserWidget {
    DECLARE_CLASS(UDragPad, UUserWidget)
public:
    UDragPad() { Visibility = EVisibility::Visible; }

    EReply NativeOnPointerMove(const FGeometry& Geometry, const FPointerEvent& Event) override;

    TDelegate<void(UDragPad*, const FPointerEvent&)> OnTouchMovedCallback;

protected:
    void NativeConstruct() override {}
};
