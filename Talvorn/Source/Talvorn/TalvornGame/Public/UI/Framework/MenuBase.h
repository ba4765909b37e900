#pragma once

#include "Core/TimerManager.h"
#include "UI/ClearPlace.h"
#include "UI/Framework/MenuTypes.h"
#include "UI/Scene/FrontendTypes.h"
#include "UI/UserWidget.h"

class AMenuCharacterViewer;
class UButton;
class UCharacterCardData;
class UDragPad;
class UGearLibrary;
class UIUtilities;
class UMenuManager;
class UOnlineGameData;
class UPlayerProfile;
class UPopupManager;
class UTalvornGameInstance;
class UTutorialManager;
class UUIAssetManager;

/// The base of every menu and popup. It is used once: initialised, loaded, shown, built on, and at last built off.
///
/// A menu with data to fetch overrides LoadMenuData and answers with OnMenuDataReady. A menu takes touches only while
/// it holds no input gate.
class UMenuBase : public UUserWidget {
    DECLARE_CLASS(UMenuBase, UUserWidget)
public:
    static constexpr float FadeSeconds = 0.2f;

    /// For the creator to call once.
    virtual void InitMenu(EMenuType Type, UMenuCachedState* State);
    /// Starts the build-off, once.
    void CloseMenu();
    /// Loads the data again under the loading overlay, without another build-on.
    virtual void RefreshOnlineData();
    /// The answer to LoadMenuData. After a failed first load the menu leaves, or offers to try again if it has nowhere
    /// to go; after a failed refresh it keeps its old data.
    void OnMenuDataReady(bool bSuccess);
    /// Ends the menu at once and silently: no build-off, and none of its delegates run. For menus whose level has gone.
    virtual void Discard();

    /// False takes a gate and true gives one back. Gates are counted, and their names ignore case.
    virtual void SetInputEnabled(bool Val, const FString& InputGateIdStr);
    const std::vector<FString>& GetInputGates() const { return InputGates; }

    /// The menu's own way out, which Escape presses while the menu is in front and no panel or popup lies over it; null
    /// for a menu that leaves by the top bar's back, or not at all.
    virtual UButton* GetBackKeyButton() const { return nullptr; }

    EMenuType GetMenuType() const { return MenuType; }
    EMenuBuildState GetBuildState() const { return BuildState; }
    bool IsClosing() const { return BuildState == EMenuBuildState::Closing; }
    bool HasBuiltOff() const { return m_bBuiltOff; }

    /// With the flag set, the fade's end completes the build-on or the build-off.
    void FadeIn(bool bBuildOn, float Duration = FadeSeconds);
    void FadeOut(bool bBuildOff, float Duration = FadeSeconds);
    /// Plays the animation on the next tick.
    void QueueAnimation(UWidgetAnimation* Animation);
    /// Both do nothing for a menu that does not use the loading overlay.
    void ShowLoadingScreen();
    void HideLoadingScreen();

    /// Moves the camera and stands the character at the spawn point, where a drag on the pad, if any, turns it. Null
    /// when the scene has no such place.
    AMenuCharacterViewer* Spawn3DCharacter(UCharacterCardData* inCharData, EFrontendCameraType inCameraType,
                                           ECharacterSpawnPointType inSpawnPointType, UDragPad* inPad,
                                           bool inShouldMirror);
    void Destroy3DCharacter(AMenuCharacterViewer* inCharacterViewer);
    void RotateCharacter(UDragPad* inDragPad, const FPointerEvent& pointerEvent);
    /// What of the scene the menu shows, for a hint or a notice over it to leave in sight: its figures' faces and the
    /// store's chests.
    virtual void CollectSceneSights(std::vector<FSceneSight>& Sights) const;

    // Each is null when the running game instance is not the game's own, or has not made that object yet.
    UTalvornGameInstance* GetTalvornGameInstance() const;
    UMenuManager* GetMenuManager() const;
    UPopupManager* GetPopupManager() const;
    UIUtilities* GetUIUtilities() const;
    UOnlineGameData* GetOnlineGameData() const;
    UUIAssetManager* GetUIAssetManager() const;
    UGearLibrary* GetGearLibrary() const;
    UPlayerProfile* GetPlayerProfile() const;
    UTutorialManager* GetTutorialManager() const;

    TObjectPtr<UMenuCachedState> mMenuCachedState;
    /// Degrees for each unit dragged.
    float CharRotationSensitivity = 1;
    /// Runs once, at the very end of the build-off. It belongs to the manager that shows the menu.
    FSimpleDelegate BuildOffCompleteDelegate;
    bool bSkipBuildOffFade = false;
    int32 ViewportZOrder = UILayer::Menu;
    bool bUsesLoadingWidget = true;

protected:
    void NativeConstruct() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }

    // The life cycle, in order.

    /// The base has nothing to wait for.
    virtual void LoadMenuData();
    virtual void ShowMenu();
    /// For the menu to call when its content is up, usually from NativeConstruct. If it does not, its first tick does.
    virtual void PostAddedToViewport();
    /// Runs before the build-on, and again at the end of every successful refresh.
    virtual void OnRefreshOnlineDataComplete();
    virtual void BeginBuildOn();
    virtual void OnBuildOnComplete();
    virtual void OnFadeInComplete() {}
    virtual void BeginBuildOff();
    virtual void OnFadeOutComplete() {}
    virtual void OnBuildOffComplete();
    /// What follows a failed first load, once the overlay and the gate are gone.
    virtual void LeaveAfterFailedLoad();

    /// The framework never calls it.
    virtual void TickMenu(float DeltaSeconds);
    virtual void DestroyAllCharacterViewers();
    /// Takes the menu in which the running tutorial starts, or EMT_None.
    virtual void OnTutorialStateChanged(EMenuType TargetMenu);
    virtual void RefreshTutorialHighlights();
    virtual void BindPopupManagerEvents();
    virtual void UnbindPopupManagerEvents();
    virtual void BindMenuManagerEvents();
    virtual void UnbindMenuManagerEvents();

    /// SetInputEnabled without telling the menu manager, for a menu that mirrors the gates of others.
    void ApplyInputGate(bool bEnabled, const FString& Gate);

    EMenuType MenuType = EMenuType::EMT_None;
    EMenuBuildState BuildState = EMenuBuildState::None;
    bool bRefreshingOnlineData = false;
    /// For subclasses that delay their build-off.
    FTimerHandle BuildOffTimerHandle;

private:
    struct FViewerAndPad {
        TWeakObjectPtr<AMenuCharacterViewer> Viewer;
        TWeakObjectPtr<UDragPad> Pad;
    };

    /// Enters a state unless the menu is in it already or is closing; returns whether it did.
    bool EnterState(EMenuBuildState State);
    void BeginLoading();
    void EndRefresh();
    void OnLoadFailed();
    /// Gives back everything that the menu holds on the screen and of other menus.
    void Withdraw();
    void AddFade(float Duration, bool bFadeIn, FSimpleDelegate OnComplete);
    void BindTutorialEvents();
    void UnbindTutorialEvents();

    std::vector<TObjectPtr<UWidgetAnimation>> mQueuedAnims;
    std::vector<FViewerAndPad> mCharViewerDragPadMap;
    std::vector<FString> InputGates;
    FDelegateHandle PopupManagerEventHandle;
    FDelegateHandle MenuManagerEventHandle;
    FDelegateHandle TutorialHighlightHandle;
    FDelegateHandle TutorialStateHandle;
    /// Counts the fades, so that a later one alone sets the opacity.
    uint32 m_LatestFade = 0;
    bool m_bAwaitingFirstTick = false;
    bool m_bShowsLoadingScreen = false;
    bool m_bBuiltOff = false;
};
