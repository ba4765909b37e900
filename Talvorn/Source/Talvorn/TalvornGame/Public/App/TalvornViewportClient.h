#pragma once

#include "UI/GameViewportClient.h"

/// The game's viewport. While its loading screen is up every other widget is held back, so that nothing flashes over
/// the picture: such a widget is constructed and keeps its z-order, but shows only when the loading screen has gone.
class UTalvornViewportClient : public UGameViewportClient {
    DECLARE_CLASS(UTalvornViewportClient, UGameViewportClient)
public:
    /// Each does nothing when there is nothing to change.
    void ShowLoadingScreen();
    void HideLoadingScreen();
    bool IsLoadingScreenUp() const { return m_LoadingScreenWidget.IsValid(); }

    /// Spares the loading screen, which is there to cover the change of map that empties the viewport.
    void RemoveAllViewportWidgets() override;

protected:
    void InputBack() override;
    bool ShowsViewportWidget(const UWidget& Widget) const override;

private:
    TObjectPtr<UWidget> m_LoadingScreenWidget;
};
