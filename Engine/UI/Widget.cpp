#include "UI/Widget.h"

#include "UI/GameViewportClient.h"
#include "UI/Panels.h"
#include "UI/UserWidget.h"

#include <utility>

void UWidget::SetShown(bool bShown) {
    const EVisibility Usual = IsA<UUserWidget>() ? EVisibility::SelfHitTestInvisible : EVisibility::Visible;
    Visibility = bShown ? Usual : EVisibility::Collapsed;
}

bool UWidget::IsOnScreen() const {
    const UWidget* Container = GetContainer();
    return m_bLive && IsVisible() && (!Container || (Container->ShowsContent(*this) && Container->IsOnScreen()));
}

bool UWidget::IsEnabledWithAncestors() const {
    return bIsEnabled && (!GetContainer() || GetContainer()->IsEnabledWithAncestors());
}

UPanelWidget* UWidget::GetParent() const {
    return Cast<UPanelWidget>(GetContainer());
}

bool UWidget::IsWithin(const UWidget* Ancestor) const {
    return this == Ancestor || (GetContainer() && GetContainer()->IsWithin(Ancestor));
}

void UWidget::AddToViewport(int32 ZOrder) {
    if (UGameViewportClient* Viewport = UGameViewportClient::Get()) Viewport->AddViewportWidget(*this, ZOrder);
}

void UWidget::RemoveFromParent() {
    if (UPanelWidget* Parent = GetParent()) {
        Parent->RemoveChild(this);
    } else if (UGameViewportClient* Viewport = UGameViewportClient::Get()) {
        Viewport->RemoveViewportWidget(*this);
    }
}

void UWidget::SetKeyboardFocus() {
    if (UGameViewportClient* Viewport = UGameViewportClient::Get()) Viewport->SetKeyboardFocus(this);
}

bool UWidget::HasKeyboardFocus() const {
    const UGameViewportClient* Viewport = UGameViewportClient::Get();
    return Viewport && Viewport->GetKeyboardFocus() == this;
}

void UWidget::EnsureInitialized() {
    if (std::exchange(m_bInitialized, true)) return;
    if (CanTick()) CountTickers(1);
    Initialize();
}

void UWidget::SetContainer(UWidget* Container) {
    UWidget* const Previous = GetContainer();
    if (Previous == Container) return;
    if (Previous) Previous->CountTickers(-m_Tickers);
    m_Container = Container;
    if (Container) Container->CountTickers(m_Tickers);
}

void UWidget::CountTickers(int32 Change) {
    for (UWidget* Widget = this; Widget && Change != 0; Widget = Widget->GetContainer()) Widget->m_Tickers += Change;
}

void UWidget::Adopt(UWidget& Content) {
    Content.SetContainer(this);
    Content.EnsureInitialized();
    if (m_bLive) Content.JoinLiveTree();
}

void UWidget::Abandon(UWidget& Content) {
    if (Content.GetContainer() == this) Content.SetContainer(nullptr);
    Content.LeaveLiveTree();
}

std::vector<UWidget*> UWidget::CopyContents() const {
    std::vector<UWidget*> Copy;
    Copy.reserve(GetContents().size());
    for (const TObjectPtr<UWidget>& Content : GetContents()) Copy.push_back(Content.Get());
    return Copy;
}

// Construction and destruction run game code, which may add, move or remove any widget, this one included. Hence the
// second look at the state after every step.

void UWidget::JoinLiveTree() {
    if (std::exchange(m_bLive, true)) return;
    for (UWidget* Content : CopyContents()) {
        if (m_bLive && Content->GetContainer() == this) Content->JoinLiveTree();
    }
    if (!m_bLive || std::exchange(m_bConstructed, true)) return;
    RebuildWidget();
    SynchronizeProperties();
    NativeConstruct();
}

void UWidget::LeaveLiveTree() {
    if (!std::exchange(m_bLive, false)) return;
    if (std::exchange(m_bConstructed, false)) NativeDestruct();
    for (UWidget* Content : CopyContents()) {
        if (!m_bLive && Content->GetContainer() == this) Content->LeaveLiveTree();
    }
}

void UWidget::TickTree(float DeltaSeconds, bool bAncestorsShown) {
    // What is not live has no live contents either.
    if (!m_bLive || (m_bInitialized && m_Tickers == 0)) return;
    Animate(DeltaSeconds);
    if (bAncestorsShown && IsVisible()) NativeTick(m_Geometry, DeltaSeconds);
    // One stack for the whole walk, since a copy of the contents for every widget every frame costs more than the
    // ticks. Each level reads its own stretch by index, as the levels below it may grow the vector.
    static thread_local std::vector<UWidget*> Pending;
    const size_t Begin = Pending.size();
    for (const TObjectPtr<UWidget>& Content : GetContents()) Pending.push_back(Content.Get());
    const size_t End = Pending.size();
    const struct FTruncate {
        size_t Size;
        ~FTruncate() { Pending.resize(Size); }  // also when a script error unwinds the walk
    } Truncate{Begin};
    for (size_t Index = Begin; Index < End; ++Index) {
        UWidget* Content = Pending[Index];
        if ((Content->m_bInitialized && Content->m_Tickers == 0) || Content->GetContainer() != this) continue;
        Content->TickTree(DeltaSeconds, bAncestorsShown && IsVisible() && ShowsContent(*Content));
    }
}

void UWidget::NativeTick(const FGeometry&, float) {}
void UWidget::Animate(float) {}

EReply UWidget::NativeOnPointerDown(const FGeometry&, const FPointerEvent&) {
    return bBlocksTouches ? EReply::Handled : EReply::Unhandled;
}

EReply UWidget::NativeOnPointerMove(const FGeometry&, const FPointerEvent&) {
    return EReply::Unhandled;
}

EReply UWidget::NativeOnPointerUp(const FGeometry&, const FPointerEvent&) {
    return EReply::Unhandled;
}

void UWidget::NativeOnPointerLeave(const FPointerEvent&) {}
void UWidget::NativeOnPointerCancel(const FPointerEvent&) {}

bool UWidget::InterceptsPointerMove(const FPointerEvent&) {
    return false;
}

bool UWidget::NativeOnWheel(float) {
    return false;
}

UDragDropOperation* UWidget::NativeOnDragDetected(const FGeometry&, const FPointerEvent&) {
    return nullptr;
}

bool UWidget::NativeOnDrop(const FGeometry&, const FPointerEvent&, UDragDropOperation*) {
    return false;
}

void UWidget::NativeOnDragCancelled(const FPointerEvent&, UDragDropOperation*) {}
void UWidget::NativeOnTextInput(std::string_view) {}
void UWidget::NativeOnEditKey(EEditKey) {}
void UWidget::NativeOnFocusLost() {}

REFLECT(UWidget) {
    FIELDS(Visibility, bIsEnabled, bBlocksTouches, bClipsToBounds);
    FIELDS(Margin, HAlign, VAlign, Width, Height, Fill, Position, Anchor, Row, Column);
    FIELDS(ColorAndOpacity, Grey, RenderTranslation, RenderScale, RenderShear, RenderAngle, RenderPivot);
    FUNCTIONS(GetVisibility, SetVisibility, IsVisible, SetShown, IsLive, IsOnScreen, GetIsEnabled, SetIsEnabled);
    FUNCTIONS(SetColorAndOpacity, SetOpacity, GetOpacity, SetRenderTranslation, SetRenderScale, SetRenderAngle);
    FUNCTIONS(GetParent, AddToViewport, IsInViewport, RemoveFromParent, GetDesiredSize);
    FUNCTIONS(SetKeyboardFocus, HasKeyboardFocus);
}
