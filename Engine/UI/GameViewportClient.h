#pragma once

#include "UI/Widget.h"

#include <memory>

class FTouchRouter;
class UWorld;

/// Where a finger should come down to reach a widget, or why it cannot.
struct FTapTarget {
    std::optional<FVector2D> Point;
    FString Problem;
};

/// The screen's widgets, in z-order. All positions are in layout units.
class UGameViewportClient : public UObject {
    DECLARE_CLASS(UGameViewportClient, UObject)
public:
    static constexpr float ReferenceWidth = 1280;
    static constexpr float ReferenceHeight = 720;

    UGameViewportClient();
    ~UGameViewportClient() override;

    /// The viewport that widgets add themselves to; null before there is one.
    static UGameViewportClient* Get();
    void MakeCurrent();

    FVector2D GetViewportSize() const { return m_Size; }
    void SetViewportSize(FVector2D Size) { m_Size = Size; }
    /// It must outlive its use here. Without one, text is measured by a rule of thumb.
    void SetTextMeasurer(ITextMeasurer* Measurer) { m_TextMeasurer = Measurer; }

    /// Every widget reaches the screen and leaves it through these two, so that a game's viewport may hold some back.
    /// Adding what is shown, or removing what is not, does nothing.
    virtual void AddViewportWidgetContent(UWidget& Widget, int32 ZOrder);
    virtual void RemoveViewportWidgetContent(UWidget& Widget);
    void RemoveAllViewportWidgets();
    /// Whether the widget has been added but is kept off the screen for now. It then counts as in the viewport.
    virtual bool IsHoldingBack(const UWidget& /*Widget*/) const { return false; }
    /// Before a world ends: every finger lets go, and the widgets made for that world (by its actors, or by widgets of
    /// theirs) leave with it. Those of the game instance stay, to be shown again over the next world.
    virtual void RemoveWidgetsOfWorld(const UWorld& World);
    static bool IsWidgetOfWorld(const UWidget& Widget, const UWorld& World);
    /// Back to front.
    std::vector<UWidget*> GetViewportWidgets() const;

    /// Takes real time, whatever the world's pause or dilation.
    virtual void Tick(float DeltaSeconds);
    virtual void Paint(IPainter& Painter);
    void UpdateLayout();
    /// How often the screen has been laid out.
    uint64 GetLayoutCount() const { return m_LayoutCount; }
    /// Starts a layout pass, for measuring a widget on its own.
    FLayoutPass BeginLayoutPass();

    /// Takes a finger's state whenever it may have changed, and finds the presses, moves and releases in that. Returns
    /// whether the widgets have the finger, from its press, or from when a button took it up from the world
    /// (`OnWorldTouchCancelled`), up to and including its release.
    bool InputTouch(int32 Finger, FVector2D Position, bool bDown);
    /// Told of a finger that the world had and a button has taken up since: the world is to let go of it as
    /// cancelled, taking no tap or swipe from it, and hears no more of it.
    TDelegate<void(int32 Finger)> OnWorldTouchCancelled;
    /// Notches are positive away from the player. Returns whether a widget scrolled.
    bool InputWheel(FVector2D Position, float Notches);
    void InputText(std::string_view Text);
    /// A key of editing goes to the widget that takes typing; without one, Escape goes back (`InputBack`).
    void InputKey(EEditKey Key);
    /// Presses and releases the widget where a finger would, if a tap could reach it (`FindTapPoint`). Gives whether
    /// it could.
    bool TapWidget(UWidget& Widget);

    UWidget* GetKeyboardFocus() const { return m_Focus.Get(); }
    void SetKeyboardFocus(UWidget* Widget);
    bool WantsTextInput() const { return GetKeyboardFocus() != nullptr; }
    /// The widget under the mouse while no button is down, as last painted.
    UWidget* GetHoveredWidget() const { return m_Hovered.Get(); }

    /// Buttons ignore clicks for this many ticks.
    void SetClickSuppression(int32 Ticks) { m_ClickSuppression = Ticks; }
    bool AreClicksSuppressed() const { return m_ClickSuppression > 0; }

    /// The frontmost widget that takes a touch at the position, as last laid out.
    UWidget* HitTest(FVector2D Position) const;
    /// Finds a live widget by name: one on screen before a hidden one, and a later layer before an earlier. "A.B" looks
    /// for B inside A, a number picks a panel's child counting from 1, and a class's name stands for its widgets.
    UWidget* FindWidget(std::string_view Path) const;
    FTapTarget FindTapPoint(UWidget& Widget);

    /// The frontmost panel on screen that a tap outside closes (`UWidget::bClosesOnTapOutside`), or null.
    UWidget* FindPanelClosedByTapOutside() const;
    /// Whether a touch that hit this widget (null for none) lands outside the panel: not on it, nor on a layer above
    /// the panel's own.
    bool LiesOutside(const UWidget* Hit, const UWidget& Panel) const;
    /// The z-order of the viewport layer that holds the widget; the lowest possible when it is on none.
    int32 GetLayerZOrder(const UWidget& Widget) const;

protected:
    /// Escape on a desktop while nothing takes typing, as a phone's back gesture would be. Here: it closes the panel in
    /// front that a tap outside would close.
    virtual void InputBack();

private:
    friend class FLayoutCheck;

    std::vector<TObjectPtr<UWidget>> m_Layers;
    /// The layers as each tick found them, since a tick may add or remove layers. Kept between frames for its room.
    std::vector<UWidget*> m_LayersToTick;
    std::unique_ptr<FTouchRouter> m_Touches;
    TWeakObjectPtr<UWidget> m_Focus;
    TWeakObjectPtr<UWidget> m_Hovered;
    FVector2D m_Size{ReferenceWidth, ReferenceHeight};
    ITextMeasurer* m_TextMeasurer = nullptr;
    uint64 m_LayoutCount = 0;
    int32 m_ClickSuppression = 0;
};
