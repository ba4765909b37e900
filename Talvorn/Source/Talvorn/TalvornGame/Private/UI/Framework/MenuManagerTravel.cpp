// How the game changes levels: the menus build off, the screen fades to black, and the level opens.

#include "App/PerformanceSystem.h"
#include "App/TalvornGameInstance.h"
#include "Combat/BaseLevelScriptActor.h"
#include "Object/StreamableManager.h"
#include "UI/Framework/LoadingFadeWidget.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Popups/MenuTutorialPopup.h"
#include "World/Engine.h"
#include "World/PlayerController.h"
#include "World/World.h"

#include <utility>

// Travel waits for the menus: the hold count starts at the number of OnBeforeTravel listeners, and
// each of them is expected to answer with ReleaseTravelHold. With two listeners the first release
// takes the count from 2 to 1, the second takes it to 0 and starts the fade. Without listeners the
// fade starts at once.
void UMenuManager::TravelToLevel(APlayerController* Controller, const FString& Level) {
    UPerformanceSystem::StartLoadTimer(LoadTimer::Combat);
    BattleWillBeSimulated = false;
    PlayerWhoIsChangingMaps = Controller;
    LevelToOpen = ForcedMapName.empty() ? Level : ForcedMapName;
    // Set before the broadcast, because a listener may release its hold while the broadcast is
    // still running.
    NumMenusPreparingForBattle = OnBeforeTravel.Num();
    if (NumMenusPreparingForBattle > 0) {
        OnBeforeTravel.Broadcast();
    } else {
        ContinueTravel();
    }
}

void UMenuManager::ReleaseTravelHold() {
    // The first test keeps a late or surplus release from taking the count below zero or starting
    // the travel again.
    if (NumMenusPreparingForBattle > 0 && --NumMenusPreparingForBattle == 0) ContinueTravel();
}

void UMenuManager::TravelToFrontend(APlayerController* Controller) {
    // The way back asks no listener to build off and takes no notice of ForcedMapName.
    PlayerWhoIsChangingMaps = Controller;
    LevelToOpen = "Frontend";
    ContinueTravel();
}

void UMenuManager::ContinueTravel() {
    ShowLoadingFade(true, {this, &UMenuManager::OpenPendingLevel});
}

void UMenuManager::FadeLoadingScreen(bool bFadeToBlack) {
    ShowLoadingFade(bFadeToBlack, {this, [this] {
                                       // The widget is only taken off the screen; the pointer
                                       // stays, so the next fade uses the same widget.
                                       if (LoadingFadeWidget) LoadingFadeWidget->RemoveFromParent();
                                   }});
}

void UMenuManager::ShowLoadingFade(bool bFadeToBlack, FSimpleDelegate OnComplete) {
    if (!LoadingFadeWidget) {
        LoadingFadeWidget = CreateWidget<ULoadingFadeWidget>(OwningGameInstance, LoadClass(LoadingFadeWidgetPath));
    }
    if (!LoadingFadeWidget) {
        // Without a widget the completion still has to run, or the travel would stop here.
        OnComplete.ExecuteIfBound();
        return;
    }
    // Bound before BeginFade, so that even a fade that ends at once finds its completion.
    LoadingFadeWidget->OnFadeCompleteDelegate = std::move(OnComplete);
    LoadingFadeWidget->Init(bFadeToBlack);
    LoadingFadeWidget->AddToViewport(UILayer::TravelFade);
    LoadingFadeWidget->BeginFade();
}

void UMenuManager::OpenPendingLevel() {
    bInFrontend = false;
    const UWorld* World = GetGameWorld();
    if (auto* Script = World ? Cast<ABaseLevelScriptActor>(World->GetLevelScriptActor()) : nullptr)
        Script->StopLevelMusic();
    FStreamableManager::CancelAsyncLoading();
    DiscardMenusOfOldLevel();

    const FString Command = "open " + LevelToOpen;
    LogInfo("{}", Command);
    if (PlayerWhoIsChangingMaps) {
        PlayerWhoIsChangingMaps->ConsoleCommand(Command);
    } else {
        GEngine->Exec(Command);
    }
}

void UMenuManager::DiscardMenusOfOldLevel() {
    // A hold released after this point finds zero and cannot start a second travel.
    NumMenusPreparingForBattle = 0;
    StopLoadingMenu();
    m_NextMenu = {};
    for (TObjectPtr<UMenuBase>* Held : {&CurMenu, &m_LeavingMenu}) {
        // The member is emptied before Discard runs, so nothing called from there finds the old
        // menu still in place.
        if (UMenuBase* Menu = std::exchange(*Held, nullptr)) Menu->Discard();
    }
    RemovePersistentMenu();
    // Its lesson was about the level that goes. Taken off rather than dismissed, so that no lesson follows on.
    if (UMenuTutorialPopup* Popup = std::exchange(TutorialPopup, nullptr)) Popup->RemoveFromParent();
    // The fight's history ends with the fight.
    InGamePrevMenuStack.clear();
}
