#pragma once

#include "GameEnums.h"
#include "OnlineData/MainMenuData.h"
#include "Profile/PlayerProfile.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Frontend/Components/PlayerNotification.h"

class UButton;
class UNotificationIcon;
class USoundBase;
struct FRemoteMissionSlot;

/// The frontend's top bar, which stays while the other menus change beneath it. It also announces, one at a time, what
/// the player has completed or can now upgrade.
class UPersistentMenu : public UMenuBase {
    DECLARE_CLASS(UPersistentMenu, UMenuBase)
public:
    void InitMenu(EMenuType Type, UMenuCachedState* State) override;
    /// The bar follows the gates of the other menus, so it does not pass its own on.
    void SetInputEnabled(bool Val, const FString& InputGateIdStr) override { ApplyInputGate(Val, InputGateIdStr); }
    void Discard() override;

    /// Lets the player leave the current menu by the back and home buttons, or not.
    void SetNavigationEnabled(bool bEnabled);
    void OnBackBtnClicked();
    void OnHomeBtnClicked();
    UButton* GetBackButton() const { return mBackBtn; }
    void UpdateChatMenuVisibility(EMenuType menuType) { SetChatMenuVisibility(menuType == EMenuType::EMT_MainMenu); }

    SCRIPT_EVENT(SetCurrencyVisibility, void(ECurrencyType type, bool isVisible));
    SCRIPT_EVENT(UpdateCurrency, void(ECurrencyType type, int32 amount));
    SCRIPT_EVENT(SetChatMenuVisibility, void(bool isVisible));
    SCRIPT_EVENT(LeaveAllChatLobbies, void());
    SCRIPT_EVENT(SetBackButtonTutorialCTAState, void(bool bShowTutorialCTA));
    SCRIPT_EVENT(SetHomeButtonTutorialCTAState, void(bool bShowTutorialCTA));

    /// The menu manager listens.
    TEvent<> OnBackButton;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void PostAddedToViewport() override;
    void BeginBuildOn() override;
    void BeginBuildOff() override;

private:
    using FTypeList = std::initializer_list<EPlayerNotificationType>;

    void Unsubscribe();
    void PlayButtonSound() const;
    void ShowCurrencies(const FPersistentMenuData& Data);
    void ShowConditionalCurrency(ECurrencyType Currency);
    void OnNewMenuLoaded(EMenuType menuType);
    void OnNewMenuFilledOut(EMenuType menuType);
    void OnNotificationCountsChanged(const FProfileNotificationCounts& Counts);

    // In PersistentMenuNotifications.cpp.
    void SubscribeToNotifications();
    void UnsubscribeFromNotifications();
    void AnnounceCharacterUpgrade(FName Character);
    void AnnounceRemoteMission(const FRemoteMissionSlot& Slot);
    /// From the third of the counted types on, those that wait are merged into one entry of the last of the types.
    void EnqueueOrMerge(FPlayerNotificationData Single, FTypeList CountedTypes, FName MergedTitleKey);
    void Enqueue(FPlayerNotificationData Notification);
    /// False when there is none to show now.
    bool PrepareNextNotification();
    /// Lowers the notice along the screen's right edge until it covers no button, so that it never hides a control.
    void PlaceNotificationClear();
    void SetNotificationsAllowed(bool bAllowed);
    void OnPlayerNotificationSlideOpenFinished();
    void OnPlayerNotificationTimeUp();
    void OnPlayerNotificationManuallyDismissedStart();
    void OnPlayerNotificationSlideClosedFinished();

    TAssetPtr<USoundBase> ButtonSoundCue;
    TObjectPtr<UButton> mBackBtn;
    TObjectPtr<UButton> mHomeBtn;
    TObjectPtr<UNotificationIcon> mHomeBtnNotificationIcon;
    FPersistentMenuData mPersistentMenuData;
    FProfileNotificationCounts m_LatestCounts;
    /// As they were when the main menu was last filled out.
    FProfileNotificationCounts m_SeenCounts;

    TObjectPtr<UPlayerNotification> mPlayerNotification;
    TObjectPtr<UWidgetAnimation> mPlayerNotificationSlideOpen;
    TObjectPtr<UWidgetAnimation> mPlayerNotificationSlideClosed;
    /// The seconds that a notification stays open.
    float mPlayerNotificationPauseTimer = 3.0f;
    /// The first is on screen, or next to be.
    std::vector<FPlayerNotificationData> mPlayerNotificationArr;
    FTimerHandle m_PauseTimer;
    bool m_bNotificationsAllowed = true;
    bool m_bNotificationShowing = false;
    /// The notice's place in the layout, below the top bar: its first choice. Negative until it is read.
    float m_NotificationTop = -1;
    /// A popup's dim would lie over the notification, so the next one waits for the popups to be over.
    bool m_bPopupOnScreen = false;
    FDelegateHandle m_PopupOnScreenHandle;
};
