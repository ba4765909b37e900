/*
 * Keeps the links of the widget tree, the lifecycle of its widgets and the walk that ticks them.
 * `Adopt` links a content to its container, initialises it and, below a live container, constructs
 * it; `Abandon` takes it out again. Each widget counts the ticking and animating widgets in its
 * part of the tree, and `CountTickers` carries a change in these counts up to the root. `TickTree`
 * skips idle branches by them, so the container link has to change through `SetContainer`.
 * Viewport and focus calls are passed on to the viewport when there is one.
 */
#include "UI/Widget.h"

#include "Core/Containers.h"

#include "UI/GameViewportClient.h"
#include "UI/Panels.h"
#include "UI/UserWidget.h"

#include <utility>

// Showing overwrites whatever visibility was set before. A widget that was HitTestInvisible comes
// back as Visible, or as SelfHitTestInvisible if it is a user widget, and its children may then
// take touches again.
void UWidget::SetShown(bool bShown) {
    const EVisibility Usual = IsA<UUserWidget>() ? EVisibility::SelfHitTestInvisible : EVisibility::Visible;
    Visibility = bShown ? Usual : EVisibility::Collapsed;
}

// Climbs the containers, each of which must be on screen itself and must also show this particular
// content. A visible child that its panel keeps off the screen therefore answers false.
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
    if (UGameViewportClient* Viewport = UGameViewportClient::Get()) Viewport->AddViewportWidgetContent(*this, ZOrder);
}

bool UWidget::IsInViewport() const {
    const UGameViewportClient* Viewport = UGameViewportClient::Get();
    // Only a widget without a container can be one that the viewport holds back, so the viewport
    // is not asked about nested ones.
    return m_bInViewport || (Viewport && !GetContainer() && Viewport->IsHoldingBack(*this));
}

void UWidget::RemoveFromParent() {
    if (UPanelWidget* Parent = GetParent()) {
        Parent->RemoveChild(this);
    } else if (UGameViewportClient* Viewport = UGameViewportClient::Get()) {
        Viewport->RemoveViewportWidgetContent(*this);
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
    // The flag is set before `Initialize` runs, so a call that comes back here from within it
    // returns at once and nothing is counted twice.
    if (std::exchange(m_bInitialized, true)) return;
    m_bTicksItself = CanTick();
    m_bAnimatesItself = CanAnimate();
    CountTickers(m_bTicksItself ? 1 : 0, m_bAnimatesItself ? 1 : 0);
    Initialize();
}

void UWidget::SetAnimating(bool bAnimating) {
    // Only a change reaches the counts. Two calls with true add 1 once, and a single false takes
    // it away again.
    if (std::exchange(m_bAnimating, bAnimating) != bAnimating) CountTickers(0, bAnimating ? 1 : -1);
}

void UWidget::SetContainer(UWidget* Container) {
    UWidget* const Previous = GetContainer();
    if (Previous == Container) return;
    // The whole branch moves its totals, not just this widget. Moving a panel with 3 tickers takes
    // 3 from each widget above the old place and adds 3 to each above the new one. The subtraction
    // has to use the old link, so it comes before the link is replaced.
    if (Previous) Previous->CountTickers(-m_Tickers, -m_Animators);
    m_Container = Container;
    m_ContainerIdentity = Container;
    if (Container) Container->CountTickers(m_Tickers, m_Animators);
}

void UWidget::CountTickers(int32 Tickers, int32 Animators) {
    if (Tickers == 0 && Animators == 0) return;
    for (UWidget* Widget = this; Widget; Widget = Widget->GetContainer()) {
        Widget->m_Tickers += Tickers;
        Widget->m_Animators += Animators;
    }
}

void UWidget::Adopt(UWidget& Content) {
    // The link comes first, so that the counts made by `EnsureInitialized` climb into this widget
    // and those above it. Joining comes last, as construction expects an initialised widget.
    Content.SetContainer(this);
    Content.EnsureInitialized();
    if (m_bLive) Content.JoinLiveTree();
}

void UWidget::Abandon(UWidget& Content) {
    // Content may sit under another container by now, and that link must stay.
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
    // Game code run by the children may have taken this widget out and put it back meanwhile. The
    // inner joining has then constructed it already, and the flag keeps this outer one from doing
    // so again.
    if (!m_bLive || std::exchange(m_bConstructed, true)) return;
    RebuildWidget();
    SynchronizeProperties();
    NativeConstruct();
}

void UWidget::LeaveLiveTree() {
    if (!std::exchange(m_bLive, false)) return;
    // A widget that left before its own construction was reached gets no `NativeDestruct`, so the
    // two calls stay paired. It runs ahead of the contents' leaving, the reverse of the order in
    // `JoinLiveTree`.
    if (std::exchange(m_bConstructed, false)) NativeDestruct();
    for (UWidget* Content : CopyContents()) {
        if (!m_bLive && Content->GetContainer() == this) Content->LeaveLiveTree();
    }
}

// A hidden branch with 5 tickers and no animator has no work, while a single animator anywhere in
// it is enough to have it walked.
bool UWidget::HasTickWork(bool bAncestorsShown) const {
    // What is not counted yet may have anything below it.
    return !m_bInitialized || m_Animators > 0 || (m_Tickers > 0 && bAncestorsShown && IsVisible());
}

void UWidget::TickTree(float DeltaSeconds, bool bAncestorsShown) {
    // What is not live has no live contents either.
    if (!m_bLive || !HasTickWork(bAncestorsShown)) return;
    Animate(DeltaSeconds);
    // Worked out after `Animate`, so that a visibility changed there already counts for this
    // frame's tick.
    const bool bShown = bAncestorsShown && IsVisible();
    if (bShown) NativeTick(m_Geometry, DeltaSeconds);
    // Nothing below has work when all of it is this widget's own.
    if (m_bInitialized && m_Tickers == int32(m_bTicksItself) &&
        m_Animators == int32(m_bAnimatesItself) + int32(m_bAnimating))
        return;
    // A scratch list rather than a copy of the contents for every widget every frame, which costs more than the
    // ticks. It is read by index, as the levels below may move its elements.
    TScratchList<UWidget*> Pending;
    for (const TObjectPtr<UWidget>& Content : GetContents()) Pending.Add(Content.Get());
    const size_t Count = Pending.Num();
    // The ticks so far may have changed what is shown and what has work, so each content is asked as its turn comes.
    for (size_t Index = 0; Index < Count; ++Index) {
        UWidget* Content = Pending[Index];
        // A content that an earlier tick moved elsewhere is skipped. One not yet initialised is
        // still visited, as its zero counts prove nothing.
        if (Content->m_ContainerIdentity != this ||
            (Content->m_bInitialized && Content->m_Tickers + Content->m_Animators == 0))
            continue;
        // Passing false does not end the walk: the content and what lies below it still animate,
        // and only `NativeTick` is withheld.
        Content->TickTree(DeltaSeconds, bAncestorsShown && IsVisible() && ShowsContent(*Content));
    }
}

void UWidget::NativeTick(const FGeometry&, float) {}
void UWidget::Animate(float) {}

EReply UWidget::NativeOnPointerDown(const FGeometry&, const FPointerEvent&) {
    return StopsTouches() ? EReply::Handled : EReply::Unhandled;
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

// Grey, shear and pivot have no function in these lists and are reflected as fields only.
REFLECT(UWidget) {
    FIELDS(Visibility, bIsEnabled, bBlocksTouches, bClipsToBounds, bClosesOnTapOutside, OnCloseRequested);
    FIELDS(Margin, HAlign, VAlign, Width, Height, Fill, Position, Anchor, Row, Column);
    FIELDS(ColorAndOpacity, Grey, RenderTranslation, RenderScale, RenderShear, RenderAngle, RenderPivot);
    FUNCTIONS(GetVisibility, SetVisibility, IsVisible, SetShown, IsLive, IsOnScreen, GetIsEnabled, SetIsEnabled);
    FUNCTIONS(SetColorAndOpacity, SetOpacity, GetOpacity, SetRenderTranslation, SetRenderScale, SetRenderAngle);
    FUNCTIONS(GetParent, AddToViewport, IsInViewport, RemoveFromParent, GetDesiredSize);
    FUNCTIONS(SetKeyboardFocus, HasKeyboardFocus);
}
