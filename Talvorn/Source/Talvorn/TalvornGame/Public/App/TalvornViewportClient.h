#pragma once

#include "UI/GameViewportClient.h"

/// A widget on the viewport, or waiting to be; entries match by the widget alone.
struct FViewportWidgetEntry {
    DECLARE_STRUCT(FViewportWidgetEntry)
    int32 ZOrder = 0;
    TObjectPtr<UWidget> Widget;
};

/// The game's viewport. While its loading screen is up every other widget is held back, so that nothing flashes over
/// the picture: a widget added meanwhile, and every widget that was on the screen when the loading screen came up,
/// shows at its own z-order once the loading screen has gone. A held-back widget is not on the viewport, so it is
/// neither constructed nor ticked until then.
class UTalvornViewportClient : public UGameViewportClient {
    DECLARE_CLASS(UTalvornViewportClient, UGameViewportClient)
public:
    /// A widget is recorded once, however often it is added.
    void AddViewportWidgetContent(UWidget& Widget, int32 ZOrder) override;
    /// Also forgets a widget that is held back, so that it does not come back.
    void RemoveViewportWidgetContent(UWidget& Widget) override;
    /// Reaches the widgets held back too.
    void RemoveWidgetsOfWorld(const UWorld& World) override;
    bool IsHoldingBack(const UWidget& Widget) const override;

    /// Each does nothing when there is nothing to change.
    void ShowLoadingScreen();
    void HideLoadingScreen();
    bool IsLoadingScreenUp() const { return m_LoadingScreenWidget.IsValid(); }

    /// Takes everything off the screen, to be brought back by RestoreDeferredWidgets. What was held back before is
    /// dropped.
    void RemoveAllWidgetsForLoadingScreen();
    void RestoreDeferredWidgets();

    /// In the order they were added.
    const std::vector<FViewportWidgetEntry>& GetDeferredWidgets() const { return m_DeferredWidgets; }

protected:
    void InputBack() override;

private:
    /// Every widget added through this viewport and not removed since, in the order of adding.
    std::vector<FViewportWidgetEntry> m_ViewportWidgets;
    std::vector<FViewportWidgetEntry> m_DeferredWidgets;
    TObjectPtr<UWidget> m_LoadingScreenWidget;
};
