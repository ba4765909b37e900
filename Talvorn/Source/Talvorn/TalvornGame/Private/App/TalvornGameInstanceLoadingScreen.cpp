/*
 * Chooses a loading screen, has the viewport show it when a map starts to load, and takes it down
 * again. Once installed, the pre-load event starts the display; CreateLoadingScreenWidget builds
 * the widget from the current choice, and EndLoadingScreen hides it and drops that choice.
 */
#include "App/LoadingScreen.h"
#include "App/TalvornGameInstance.h"
#include "App/TalvornViewportClient.h"
#include "UI/Framework/MenuManager.h"
#include "World/Engine.h"

namespace {

UTalvornViewportClient* FindViewport() {
    return Cast<UTalvornViewportClient>(UGameViewportClient::Get());
}

}  // namespace

void UTalvornGameInstance::InstallLoadingScreen() {
    // The boot-up menu asks again after every restart.
    if (m_PreLoadMapHandle.IsValid()) return;
    // Without the check above, each further request would add another listener, and one map load
    // would begin the screen several times.
    m_PreLoadMapHandle = GEngine->OnPreLoadMap.Add(this, [this](const FString&) { BeginLoadingScreen(); });
}

void UTalvornGameInstance::BeginLoadingScreen() {
    if (UTalvornViewportClient* Viewport = FindViewport()) Viewport->ShowLoadingScreen();
}

STalvornLoadingScreen* UTalvornGameInstance::CreateLoadingScreenWidget() {
    const ULoadingScreenAssetLegend* Legend = m_LoadingScreenLegend.LoadSynchronous();
    // The choice is kept until EndLoadingScreen, so a widget built again during the same load
    // shows the same picture and tip. Without a legend or an entry, default settings are used.
    if (!m_CurrentLoadingScreen) {
        const FTalvornLoadingScreen* Entry = Legend ? Legend->GetRandomLoadingScreen() : nullptr;
        m_CurrentLoadingScreen = std::make_shared<FTalvornLoadingScreen>(Entry ? *Entry : FTalvornLoadingScreen());
        m_CurrentLoadingScreenTexture = m_CurrentLoadingScreen->BackgroundImage.LoadSynchronous();
        m_CurrentLoadingThrobberTexture = m_CurrentLoadingScreen->ThrobberSettings.ThrobberImage.LoadSynchronous();
    }

    STalvornLoadingScreen* Screen = NewObject<STalvornLoadingScreen>(this);
    Screen->Construct({
        .Font = Legend ? Legend->Font : EFontFace::Body,
        .LoadingScreenTexture = m_CurrentLoadingScreenTexture,
        .ThrobberTexture = m_CurrentLoadingThrobberTexture,
        .LoadingScreen = *m_CurrentLoadingScreen,
        .ViewportSize = GEngine->GetViewportSize(),
    });
    return Screen;
}

void UTalvornGameInstance::EndLoadingScreen() {
    UTalvornViewportClient* Viewport = FindViewport();
    if (!Viewport) return;

    // There is no menu manager until the online data has loaded, but the screen must still come
    // down.
    if (m_MenuManager) m_MenuManager->FadeLoadingScreen(false);
    Viewport->HideLoadingScreen();
    // Dropping the choice and its textures makes the next load pick anew.
    m_CurrentLoadingScreen.reset();
    m_CurrentLoadingScreenTexture = nullptr;
    m_CurrentLoadingThrobberTexture = nullptr;
}
