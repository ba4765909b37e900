#pragma once

#include "Object/Object.h"
#include "UI/Brush.h"
#include "UI/Input.h"

#include <functional>

class UPanelWidget;

/// Hidden keeps its room in the layout and Collapsed gives it up. HitTestInvisible is shown but takes no touches, nor
/// do its children; SelfHitTestInvisible takes none itself but its children do.
DECLARE_ENUM(EVisibility, Visible, Collapsed, Hidden, HitTestInvisible, SelfHitTestInvisible);

DECLARE_ENUM(EHorizontalAlignment, Fill, Left, Center, Right);
DECLARE_ENUM(EVerticalAlignment, Fill, Top, Center, Bottom);

/// One run of layout over the screen.
struct FLayoutPass {
    ITextMeasurer& Text;
    uint64 Id;
};

/// A node of the widget tree.
///
/// Layout is never cached between frames and runs only when something is painted, touched or asked for its geometry.
/// So the public fields may be written at any time, and a headless frame pays nothing for them.
class UWidget : public UObject {
    DECLARE_CLASS(UWidget, UObject)
public:
    EVisibility GetVisibility() const { return Visibility; }
    void SetVisibility(EVisibility InVisibility) { Visibility = InVisibility; }
    /// Neither hidden nor collapsed. Ancestors are not asked.
    bool IsVisible() const { return Visibility != EVisibility::Collapsed && Visibility != EVisibility::Hidden; }
    /// Collapses the widget, or gives it its class's usual visibility.
    void SetShown(bool bShown);
    /// In the viewport's tree, whatever the visibility.
    bool IsLive() const { return m_bLive; }
    /// Live and visible, ancestors included.
    bool IsOnScreen() const;

    bool GetIsEnabled() const { return bIsEnabled; }
    void SetIsEnabled(bool bEnabled) { bIsEnabled = bEnabled; }
    bool IsEnabledWithAncestors() const;

    void SetColorAndOpacity(const FLinearColor& Color) { ColorAndOpacity = Color; }
    void SetOpacity(float Opacity) { ColorAndOpacity.A = Opacity; }
    float GetOpacity() const { return ColorAndOpacity.A; }
    void SetRenderTranslation(FVector2D Translation) { RenderTranslation = Translation; }
    void SetRenderScale(FVector2D Scale) { RenderScale = Scale; }
    void SetRenderAngle(float Degrees) { RenderAngle = Degrees; }

    /// The panel that holds this widget; null for the root of a user widget's tree and for a widget on the viewport.
    UPanelWidget* GetParent() const;
    /// The panel or user widget directly above.
    UWidget* GetContainer() const { return m_Container.Get(); }
    /// True for this widget itself, too.
    bool IsWithin(const UWidget* Ancestor) const;
    /// The widgets directly below, back to front: a panel's children, or the root of a user widget's tree.
    virtual std::span<const TObjectPtr<UWidget>> GetContents() const { return {}; }

    /// Does nothing when the widget is on the viewport already. Among equal z-orders the later one is on top.
    void AddToViewport(int32 ZOrder = 0);
    /// Also while the viewport holds it back from the screen.
    bool IsInViewport() const;
    /// Takes the widget out of its panel or off the viewport; harmless when it is in neither.
    void RemoveFromParent();

    /// These two lay the screen out first, so they are not for every frame.
    const FGeometry& GetGeometry();
    FVector2D GetDesiredSize();

    void SetKeyboardFocus();
    bool HasKeyboardFocus() const;

    /// Makes a new widget ready for use, once. Joining a panel or the viewport does it too.
    void EnsureInitialized();

    // Layout and drawing, for the viewport and for panels.

    /// The room wanted, margin included, when lines may be as long as AvailableWidth.
    FVector2D Measure(const FLayoutPass& Pass, float AvailableWidth);
    /// Takes its place within Area, which is in the space of ParentTransform, by margin and alignment.
    void Arrange(const FLayoutPass& Pass, const FTransform2D& ParentTransform, const FRect& Area);
    void Paint(IPainter& Painter, const FPaintState& ParentState);
    /// The frontmost widget at or below this one that takes a touch at the position, as last laid out.
    UWidget* HitTest(FVector2D ScreenPosition);
    /// As last laid out, which in a headless run may be long ago or never.
    const FGeometry& GetCachedGeometry() const { return m_Geometry; }
    /// Where the widget was last put within its container, before render transforms.
    const FRect& GetCachedPlacement() const { return m_Placement; }

    // Input. A press goes from the widget that was hit up through its ancestors until one handles it. The moves and the
    // release of that finger take the same path, wherever the finger has gone meanwhile.

    virtual EReply NativeOnPointerDown(const FGeometry& Geometry, const FPointerEvent& Event);
    virtual EReply NativeOnPointerMove(const FGeometry& Geometry, const FPointerEvent& Event);
    virtual EReply NativeOnPointerUp(const FGeometry& Geometry, const FPointerEvent& Event);
    /// The finger has slid off the widget, been lifted, or been taken over by a drag or a scroll box.
    virtual void NativeOnPointerLeave(const FPointerEvent& Event);
    /// The finger is no longer this widget's, and no release will follow.
    virtual void NativeOnPointerCancel(const FPointerEvent& Event);
    /// Asked of every widget on the path before a move is delivered. True takes the finger from the widgets below.
    virtual bool InterceptsPointerMove(const FPointerEvent& Event);
    virtual bool NativeOnWheel(float Notches);
    /// Returns what the finger is to carry, or null for no drag.
    virtual UDragDropOperation* NativeOnDragDetected(const FGeometry& Geometry, const FPointerEvent& Event);
    /// Returns whether the drop was taken. A refused drop goes on to the parent.
    virtual bool NativeOnDrop(const FGeometry& Geometry, const FPointerEvent& Event, UDragDropOperation* Operation);
    /// Tells the widget that started a drag that nobody took the drop.
    virtual void NativeOnDragCancelled(const FPointerEvent& Event, UDragDropOperation* Operation);
    virtual void NativeOnTextInput(std::string_view Text);
    virtual void NativeOnEditKey(EEditKey Key);
    virtual void NativeOnFocusLost();

    EVisibility Visibility = EVisibility::Visible;
    /// A disabled widget and its children take no input and are drawn grey, but still cover what lies behind.
    bool bIsEnabled = true;
    /// Pictures, texts and plain panels let touches through. This makes one stop them, as a popup's backdrop must.
    bool bBlocksTouches = false;
    bool bClipsToBounds = false;
    /// Makes the widget a panel that a tap outside closes, as an open list or drawer is. While it is on screen, a
    /// finger that comes down outside it, on anything but a layer above its own, only raises OnCloseRequested and
    /// reaches nothing else; Escape raises it for the frontmost such panel too. Closing is the owner's to do. A touch
    /// on its bare background stops there, as on a backdrop: it is inside, and must neither close it nor go through.
    bool bClosesOnTapOutside = false;
    TScriptEvent<> OnCloseRequested;

    // The widget's place in whichever panel holds it.
    FMargin Margin;
    /// Fill centres a widget that has a Width or a Height of its own.
    EHorizontalAlignment HAlign = EHorizontalAlignment::Fill;
    EVerticalAlignment VAlign = EVerticalAlignment::Fill;
    /// 0 leaves the size to the content.
    float Width = 0;
    float Height = 0;
    /// In a horizontal or vertical box: the widget's share of the room that is left. 0 takes only what it needs.
    float Fill = 0;
    /// Moves the widget from where its panel puts it; on a canvas, from its anchor.
    FVector2D Position{0, 0};
    /// On a canvas: this point of the widget lies on the same point of the canvas. (0, 0) is top left, (1, 1) bottom
    /// right.
    FVector2D Anchor{0, 0};
    /// In a grid.
    int32 Row = 0;
    int32 Column = 0;

    // These change how the widget and its children are drawn and hit, but not the layout.
    FLinearColor ColorAndOpacity{1, 1, 1, 1};
    /// From 0 for full colour to 1 for none.
    float Grey = 0;
    FVector2D RenderTranslation{0, 0};
    FVector2D RenderScale{1, 1};
    FVector2D RenderShear{0, 0};
    float RenderAngle = 0;
    /// The point that scaling and turning leave in place, as a fraction of the size.
    FVector2D RenderPivot{0.5f, 0.5f};

protected:
    /// Runs once, before the widget is first used. Overrides call the base first.
    virtual void Initialize() {}
    /// Runs whenever the widget's on-screen form is built anew, before SynchronizeProperties.
    virtual void RebuildWidget() {}
    /// Runs before every construction, to show the fields' values.
    virtual void SynchronizeProperties() {}
    /// Runs on every joining of the viewport's tree, after the children's.
    virtual void NativeConstruct() {}
    virtual void NativeDestruct() {}
    /// Runs while the widget is on screen, in real time. The geometry is the cached one.
    virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime);
    /// Runs while the widget is live, even when hidden, so that whatever waits for an animation is never stranded.
    virtual void Animate(float DeltaSeconds);
    /// True for a widget whose `NativeTick` has something to do, asked once as it is initialized. The frame's walk
    /// passes over every part of the tree without such a widget, and over every part that is not shown.
    virtual bool CanTick() const { return false; }
    /// True for a class whose `Animate` may have something to do, hidden or not. A widget whose animations come and
    /// go says so with `SetAnimating` instead.
    virtual bool CanAnimate() const { return false; }
    /// Has `Animate` run from now on, even where the widget is hidden, or no more.
    void SetAnimating(bool bAnimating);

    /// The size of the content, without the margin.
    virtual FVector2D MeasureContent(const FLayoutPass& Pass, float AvailableWidth);
    /// Places the contents within the cached geometry, which is up to date.
    virtual void ArrangeContent(const FLayoutPass& Pass);
    /// Draws what lies behind the contents, in local units. It sets State on the painter if it draws anything.
    virtual void PaintSelf(IPainter& Painter, const FPaintState& State);
    /// A widget that gives its own colour to part of what it draws alone (a text, to its letters and not its emoji)
    /// takes only the opacity of `ColorAndOpacity` into the state that it paints with.
    virtual bool ColoursItself() const { return false; }
    virtual void PaintContents(IPainter& Painter, const FPaintState& State);
    virtual FTransform2D GetRenderTransform(FVector2D Size) const;
    virtual bool IsTouchable() const { return StopsTouches(); }
    bool StopsTouches() const { return bBlocksTouches || bClosesOnTapOutside; }
    /// False for the contents that a panel keeps off the screen.
    virtual bool ShowsContent(const UWidget& Content) const;
    /// True for a widget that draws its own disabled state.
    virtual bool HasDisabledLook() const { return false; }

    /// Puts Content below this widget, constructing it if this one is live.
    void Adopt(UWidget& Content);
    void Abandon(UWidget& Content);

private:
    friend class UGameViewportClient;
    friend class FLayoutCheck;

    void JoinLiveTree();
    void LeaveLiveTree();
    void TickTree(float DeltaSeconds, bool bAncestorsShown);
    /// Whether the frame's walk has anything to do at this widget or below it.
    bool HasTickWork(bool bAncestorsShown) const;
    void SetContainer(UWidget* Container);
    /// Adds to the counts of this widget and of every one above it.
    void CountTickers(int32 Tickers, int32 Animators);
    /// A copy, for walks during which the tree may change.
    std::vector<UWidget*> CopyContents() const;

    TWeakObjectPtr<UWidget> m_Container;
    /// The same, for telling whether a widget is still where the walk found it without reading the weak reference.
    /// It is only ever compared, never followed.
    const UWidget* m_ContainerIdentity = nullptr;
    /// How many widgets in this widget's part of the tree, itself included, tick when shown (counted once initialized),
    /// and how many animate whether shown or not. A widget that leaves its container without being abandoned is still
    /// counted there, which only costs a visit. Beside the container and the flag, as the frame's walk reads them
    /// together.
    int32 m_Tickers = 0;
    int32 m_Animators = 0;
    bool m_bInitialized = false;
    /// This widget's own part of the two counts.
    bool m_bTicksItself = false;
    bool m_bAnimatesItself = false;
    bool m_bAnimating = false;
    int32 m_ZOrder = 0;
    bool m_bInViewport = false;
    bool m_bLive = false;
    bool m_bConstructed = false;

    FGeometry m_Geometry;
    FRect m_Placement;
    FVector2D m_DesiredSize{0, 0};
    uint64 m_MeasuredInPass = 0;
    float m_MeasuredForWidth = 0;
};
