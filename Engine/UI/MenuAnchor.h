#pragma once

#include "UI/Panels.h"

class UUserWidget;

/// Where a menu opens beside its anchor.
DECLARE_ENUM(EMenuPlacement, MenuPlacement_BelowAnchor, MenuPlacement_AboveAnchor, MenuPlacement_MenuLeft,
             MenuPlacement_MenuRight);

/// Holds the widget that it anchors, and opens a menu beside it over everything else: a widget of MenuClass, which
/// stays beside the anchor while it is open, and goes when the anchor goes.
class UMenuAnchor : public UPanelWidget {
    DECLARE_CLASS(UMenuAnchor, UPanelWidget)
public:
    /// Makes the menu if it is not open yet. Without a MenuClass nothing opens.
    void Open(bool bFocusOnOpen);
    void Close();
    void SetIsOpen(bool bInIsOpen, bool bFocusOnOpen = false);
    bool IsOpen() const;
    /// The open menu, or null.
    UUserWidget* GetMenu() const;

    TSubclassOf<UUserWidget> MenuClass;
    EMenuPlacement Placement = EMenuPlacement::MenuPlacement_BelowAnchor;
    /// The viewport layer of the menu.
    int32 MenuZOrder = 10;
    /// True when the menu opens, and false when it closes.
    TScriptEvent<bool> OnMenuOpenChanged;

protected:
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }
    void NativeDestruct() override;

private:
    void PlaceMenu();

    TObjectPtr<UUserWidget> m_Menu;
};
