#pragma once

#include "Combat/FightMenus.h"
#include "GameEnums.h"
#include "UI/Framework/MenuTypes.h"

class APlayerController;
class ULoadingFadeWidget;
class UMenuBase;
class UMenuTutorialPopup;
class UPersistentMenu;
class UTalvornGameInstance;
class UUserWidget;
struct FTutorialPopupData;

struct FMenuTableRow {
    DECLARE_STRUCT(FMenuTableRow)
    EMenuType MenuType = EMenuType::EMT_None;
    TAssetSubclassOf<UMenuBase> MenuAsset;
};

/// Which battle a simulated fight stands for.
struct FBattleID {
    DECLARE_STRUCT(FBattleID)
    FName BattleID;
};

struct FMenuHistory {
    DECLARE_STRUCT(FMenuHistory)
    EMenuType menuType = EMenuType::EMT_None;
    TObjectPtr<UMenuCachedState> stateData;
};

/// Decides which menu is on screen, remembers the way back, and takes the game from one level to the next.
class UMenuManager : public UObject, public IFightMenus {
    DECLARE_CLASS(UMenuManager, UObject)
public:
    using FGateEvent = TEvent<bool, const FString&>;
    using FMenuEvent = TEvent<EMenuType>;

    void Init(UTalvornGameInstance* GameInstance);

    /// Null between some transitions, and still the closing menu during others.
    UMenuBase* GetCurrentMenu() const { return CurMenu; }
    EMenuType GetCurrentMenuType() const;
    /// The menu that was closed for the current one; EMT_None when none was open, as on entering the frontend.
    EMenuType GetLeftMenuType() const { return m_LeftMenuType; }
    UPersistentMenu* GetPersistentMenu() const { return PersistentMenu; }
    /// False for a menu that has no layout.
    bool HasMenu(EMenuType Type) const { return !GetMenuClass(Type).IsNull(); }
    /// Where going back leads; of type EMT_None when there is no history.
    FMenuHistory GetPrevMenuHistory() const;

    // Transitions. The current menu builds off before the next is loaded. The frontend and the fight each have a
    // history.

    /// For the frontend's game mode: reopens the menu that was left for the fight, or else the first menu.
    void EnterFrontend();
    void TransitionToMenu(EMenuType menuType) { TransitionToMenuWithState(menuType, nullptr, true); }
    /// EMT_None closes the current menu and leaves none.
    void TransitionToMenuWithState(EMenuType Type, UMenuCachedState* State, bool bPushHistory);
    /// With no history the current menu closes and none follows.
    void TransitionToPrevMenu();
    /// Goes back one step when the type is not in the history.
    void GoBackToMenu(EMenuType Type);
    void GoToMainMenu();
    void RemoveMenuFromHistory(EMenuType Type);
    /// Called during a fight: the frontend then opens that menu, in place of the one that the fight was started from.
    void ReturnFromFightTo(EMenuType Type);
    void ResetHistory();
    /// Leaves a current menu whose data did not load.
    void LeaveFailedMenu();

    /// Loads the class in the background, behind the overlay, and makes the menu current.
    void LoadMenu(EMenuType Type, UMenuCachedState* State);
    /// Does not change the current menu. Null when the class is missing.
    UMenuBase* CreateMenuSync(EMenuType Type, UMenuCachedState* State);

    // The loading overlay.

    UUserWidget* GetMenuLoadingWidget();
    void SetLoadingWidgetShown(bool bShown);
    /// Both act only when the current menu uses the overlay.
    void ShowCurrentMenuLoadingWidget();
    void HideCurrentMenuLoadingWidget();

    // The top bar.

    void BuildPersistentMenu();
    void FadeOutPersistentMenu(float Duration);
    void FadeInPersistentMenu(float Duration);
    void OnPersistentMenuBack();
    /// Escape on a desktop: the top popup's cancel or close, or else the top bar's back button, or else a fight's pause
    /// button, each only where a finger could reach it. A menu without a back stays as it is.
    void OnBackKey();
    void BroadcastInputGate(bool bEnabled, const FString& Gate) { OnInputGateBroadcast.Broadcast(bEnabled, Gate); }
    void BroadcastVisibilityEvent(bool bVisible) { OnPersistentMenuVisibilityChanged.Broadcast(bVisible); }
    /// The top bar shows the currency that was pushed last, beside its usual ones.
    void PushCurrencyVisibility(ECurrencyType Currency);
    void PopCurrencyVisibility();
    void ClearCurrencyVisibility();
    ECurrencyType GetCurrencyVisibility() const;

    // The tutorial's speech popup. A new one dismisses the one before.

    void ShowTutorialPopup(const FTutorialPopupData& Data);
    void ShowTutorialPopupWithCallback(const FTutorialPopupData& Data, FSimpleDelegate OnDismissed);
    void DismissTutorialPopup();
    /// Null when none is up.
    UMenuTutorialPopup* GetTutorialPopup() const { return TutorialPopup.Get(); }
    /// The frontmost menu or popup that is up and not closing, which a tutorial's popup is raised over; the top bar
    /// is none. Null over a fight, and between two menus.
    UMenuBase* GetMenuInFront() const;

    // Level travel.

    /// Lets every menu and popup build off, fades to black and opens the level.
    /// Opens a fight's map, or the forced one while that is set.
    void TravelToLevel(APlayerController* Controller, const FString& Level);
    /// The fight map that every battle opens in place of its own, for testing a stage; empty for none.
    FString ForcedMapName;
    /// Fades to black over whatever is open.
    void TravelToFrontend(APlayerController* Controller) override;

    // What a fight asks of the menus.

    void OpenPauseMenu() override;
    bool ShowMatchResults(UMatchResultsMenuData* Results, FSimpleDelegate OnClosed) override;
    /// Shows the fade, and takes it off the screen when it has finished.
    void FadeLoadingScreen(bool bFadeToBlack);
    /// For a menu that has built off and no longer listens to OnBeforeTravel.
    void ReleaseTravelHold();

    FDelegateHandle AddMenuInputGateListener(FGateEvent::FDelegate Listener) {
        return OnMenuInputGateChanged.Add(std::move(Listener));
    }
    void RemoveMenuInputGateListener(FDelegateHandle Handle) { OnMenuInputGateChanged.Remove(Handle); }
    FDelegateHandle AddInputGateBroadcastListener(FGateEvent::FDelegate Listener) {
        return OnInputGateBroadcast.Add(std::move(Listener));
    }
    void RemoveInputGateBroadcastListener(FDelegateHandle Handle) { OnInputGateBroadcast.Remove(Handle); }
    FDelegateHandle AddMenuAddedListener(FMenuEvent::FDelegate Listener) {
        return OnMenuAddedToViewport.Add(std::move(Listener));
    }
    void RemoveMenuAddedListener(FDelegateHandle Handle) { OnMenuAddedToViewport.Remove(Handle); }
    FDelegateHandle AddTransitionListener(FMenuEvent::FDelegate Listener) {
        return OnMenuTransitionStarted.Add(std::move(Listener));
    }
    void RemoveTransitionListener(FDelegateHandle Handle) { OnMenuTransitionStarted.Remove(Handle); }

    /// While bound, the top bar's back button runs this instead of going back.
    FSimpleDelegate BackButtonOverride;
    /// From EnterFrontend until a travel opens another level.
    bool bInFrontend = false;
    EMenuType DefaultFirstMenu = EMenuType::EMT_BootupMenu;

    TEvent<> OnBeforeTravel;
    /// Every gate that any menu takes (false) or gives back (true).
    FGateEvent OnMenuInputGateChanged;
    FGateEvent OnInputGateBroadcast;
    FMenuEvent OnMenuCreated;
    FMenuEvent OnMenuAddedToViewport;
    /// With the type of the menu that is being left.
    FMenuEvent OnMenuTransitionStarted;
    TEvent<ECurrencyType> OnCurrencyVisibilityChanged;
    TEvent<bool> OnPersistentMenuVisibilityChanged;

    // Kept here for the pre-fight flow.
    FBattleID SimulatedBattleID;
    bool BattleWillBeSimulated = false;

    FString MenuDataTablePath;
    FString MenuLoadingWidgetPath;
    FString TutorialPopupWidgetPath;
    FString LoadingFadeWidgetPath;
    /// The look of the engine's message dialogs.
    FString MessageDialogWidgetPath;

private:
    std::vector<FMenuHistory>& GetHistory() { return bInFrontend ? FrontendPrevMenuStack : InGamePrevMenuStack; }
    /// Closes the current menu; once it has built off, the next one loads unless its type is EMT_None.
    void ReplaceCurrentMenu(const FMenuHistory& Next);
    void OnMenuLeft();
    /// Of type EMT_None when there is nowhere to go back to.
    FMenuHistory PopHistory();
    bool IsReturningFromTutorial() const;
    TAssetSubclassOf<UMenuBase> GetMenuClass(EMenuType Type) const;
    void OnLoadMenuComplete(TSubclassOf<UObject> BPClass);
    void StopLoadingMenu();
    void RecoverFromMissingMenu(EMenuType Missing);
    void RemovePersistentMenu();

    void ShowLoadingFade(bool bFadeToBlack, FSimpleDelegate OnComplete);
    void ContinueTravel();
    void OpenPendingLevel();
    void DiscardMenusOfOldLevel();

    TObjectPtr<UMenuCachedState> AsyncMenuState;
    EMenuType AsycMenuType = EMenuType::EMT_None;
    TObjectPtr<UMenuBase> CurMenu;
    /// The menu that a transition is waiting for to build off, and what follows it.
    TObjectPtr<UMenuBase> m_LeavingMenu;
    FMenuHistory m_NextMenu;
    EMenuType m_LeftMenuType = EMenuType::EMT_None;
    /// However many transitions are asked of a closing menu, it enters the history once.
    TWeakObjectPtr<UMenuBase> m_LastPushedMenu;
    TObjectPtr<UPersistentMenu> PersistentMenu;
    TObjectPtr<UUserWidget> MenuLoadingWidget;
    std::vector<FMenuHistory> InGamePrevMenuStack;
    std::vector<FMenuHistory> FrontendPrevMenuStack;
    std::vector<ECurrencyType> ConditionalCurrencyVisibilityStack;
    TWeakObjectPtr<UTalvornGameInstance> OwningGameInstance;
    std::array<TAssetSubclassOf<UMenuBase>, static_cast<size_t>(EMenuType::EMT_Max)> MenuClasses;
    TWeakObjectPtr<APlayerController> PlayerWhoIsChangingMaps;
    FString LevelToOpen;
    int32 NumMenusPreparingForBattle = 0;
    TObjectPtr<UMenuTutorialPopup> TutorialPopup;
    TObjectPtr<ULoadingFadeWidget> LoadingFadeWidget;
    FDelegateHandle PersistentMenuBackHandle;
};
