/*
 * Opens a menu in the viewport beside the anchor and places it again on each tick, so it follows
 * the anchor. m_Menu is the whole open state: Open sets it, Close empties it, and PlaceMenu does
 * nothing without it. The menu is added to the viewport and not to the anchor, so NativeDestruct
 * has to close it.
 */
#include "UI/MenuAnchor.h"

#include "UI/GameViewportClient.h"
#include "UI/UserWidget.h"

void UMenuAnchor::Open(bool bFocusOnOpen) {
    if (IsOpen() || !IsLive()) return;
    m_Menu = CreateWidget<UUserWidget>(this, MenuClass);
    if (!m_Menu) return;
    // PlaceMenu works out a top left corner, so the menu is aligned to Left and Top.
    m_Menu->HAlign = EHorizontalAlignment::Left;
    m_Menu->VAlign = EVerticalAlignment::Top;
    m_Menu->AddToViewport(MenuZOrder);
    PlaceMenu();
    if (bFocusOnOpen) UGameViewportClient::Get()->SetKeyboardFocus(m_Menu);
    OnMenuOpenChanged.Broadcast(true);
}

void UMenuAnchor::Close() {
    // Emptied before the broadcast, so a handler sees IsOpen as false and a nested Close stops at
    // the null check.
    UUserWidget* Menu = std::exchange(m_Menu, nullptr);
    if (!Menu) return;
    Menu->RemoveFromParent();
    OnMenuOpenChanged.Broadcast(false);
}

void UMenuAnchor::SetIsOpen(bool bInIsOpen, bool bFocusOnOpen) {
    bInIsOpen ? Open(bFocusOnOpen) : Close();
}

bool UMenuAnchor::IsOpen() const {
    return m_Menu != nullptr;
}

UUserWidget* UMenuAnchor::GetMenu() const {
    return m_Menu;
}

void UMenuAnchor::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    PlaceMenu();
}

void UMenuAnchor::NativeDestruct() {
    Close();
    Super::NativeDestruct();
}

void UMenuAnchor::PlaceMenu() {
    if (!m_Menu) return;
    const FRect Anchor = GetGeometry().GetScreenBounds();
    const FVector2D Size = m_Menu->GetDesiredSize();
    switch (Placement) {
        // With the anchor's top at 300 and a menu 120 high, the menu starts at 180 and ends where
        // the anchor begins.
        case EMenuPlacement::MenuPlacement_AboveAnchor: m_Menu->Position = {Anchor.X, Anchor.Y - Size.Y}; break;
        case EMenuPlacement::MenuPlacement_MenuLeft: m_Menu->Position = {Anchor.X - Size.X, Anchor.Y}; break;
        case EMenuPlacement::MenuPlacement_MenuRight: m_Menu->Position = {Anchor.X + Anchor.Width, Anchor.Y}; break;
        default: m_Menu->Position = {Anchor.X, Anchor.Y + Anchor.Height}; break;
    }
}

REFLECT(UMenuAnchor) {
    FIELDS(MenuClass, Placement, MenuZOrder, OnMenuOpenChanged);
    FUNCTIONS(Open, Close, SetIsOpen, IsOpen, GetMenu);
}
