#pragma once

#include "Profile/Records/ProgressionRecords.h"
#include "Progression/DailyMissionManager.h"
#include "Progression/InboxManager.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UBaseMessage;
class UChallengeDataAsset;
class UMainMenuData;
class UPromotionalTile;
class UPromotionalTileData;
class UTexture2D;
class UWidgetCarouselData;
struct FRemoteMissionSlot;

DECLARE_ENUM(EMainMenuButtonLockedState, Unlocked, Locked, ComingSoon);

/// A way out of the main menu.
class UMainMenuTile : public UComponentBase {
    DECLARE_CLASS(UMainMenuTile, UComponentBase)
public:
    SCRIPT_EVENT(SetLockedState, void(EMainMenuButtonLockedState state));
    SCRIPT_EVENT(SetImage, void(UTexture2D* image));
    SCRIPT_EVENT(SetDescription, void(FText description));

    EMenuType MenuType = EMenuType::EMT_None;
};

/// Home: a tile for each part of the game, with its badge and its lock.
class UMainMenu : public UMenuBase {
    DECLARE_CLASS(UMainMenu, UMenuBase)
public:
    void ButtonClicked(EMenuType InMenuType);
    void PromotionalTileClicked(EMenuType InMenuType, UMenuCachedState* cachedState);
    void SetChallenge(UChallengeDataAsset* challengeData);
    // The badges follow the managers while the menu is open.
    void HandleInboxManagerEvent(EInboxManagerEvent _event, UBaseMessage* _message);
    void HandleRemoteMissionManagerEvent(const FRemoteMissionSlot& _slot);
    void HandleDailyMissionManagerEvent(EDailyMission _dailyMission);
    void HandleAchievementManagerEvent(EAchievement _achievement);

    SCRIPT_EVENT(SetPromotions, void(UWidgetCarouselData* data));
    SCRIPT_EVENT(SetPromotion, void(UPromotionalTileData* data));
    SCRIPT_EVENT(SetNumNewObjectivesMenuItems, void(int32 numNewItems));
    SCRIPT_EVENT(SetNumNewInboxMenuItems, void(int32 numNewItems));
    SCRIPT_EVENT(SetNumCompletedRemoteMissionsPending, void(int32 numPending));
    SCRIPT_EVENT(SetNumCharacterShardActionsAvailable, void(int32 numAvailable));
    SCRIPT_EVENT(SetNumStoreNotifications, void(int32 numAvailable));
    SCRIPT_EVENT(SetButtonLockedState, void(EMenuType menuType, EMainMenuButtonLockedState state));

protected:
    void LoadMenuData() override;
    void NativeConstruct() override;
    void OnRefreshOnlineDataComplete() override;
    void OnTutorialStateChanged(EMenuType TargetMenu) override;

private:
    void ApplyLockRules();
    /// The campaign tile shows the team as it stands, the leader in the middle: one sent on an operation leaves it.
    void ShowTeam();
    EMainMenuButtonLockedState GetChallengeState() const;
    void ShowChallengeTimeLeft();
    /// Every second while the menu is open: the tile counts down to the event's end, and at that end, on the server's
    /// clock, the menu is refreshed, so that the tile leads to the event that runs next.
    void FollowChallenge();
    UMainMenuTile* FindTutorialTile(EMenuType TargetMenu) const;
    void FollowBadges();
    void RecountObjectives();

    TObjectPtr<UMainMenuTile> mCampaignButton, mRemoteMissionsButton, mResourceMissionsButton, mArenaButton,
        mStoryButton, mChallengesButton, mRosterButton, mStoreButton;
    TObjectPtr<UPromotionalTile> mStorePromotionButton;
    TObjectPtr<UMainMenuTile> mObjectivesButton, mInboxButton;
    TObjectPtr<UMainMenuData> mData;
    FTimerHandle m_ChallengeTimer;
    /// The end of the event that the menu was last refreshed for, so that an event that no later one follows
    /// refreshes it once.
    FDateTime m_RefreshedForChallengeEnd;
};
