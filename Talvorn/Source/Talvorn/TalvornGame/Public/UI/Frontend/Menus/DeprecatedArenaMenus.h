#pragma once

#include "OnlineData/PreFightMenuData.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Frontend/Components/ArenaWidgets.h"

class UButton;
class UCharacterCard;
class UPanelWidget;
class URewardItemContainer;
class UTextBlock;
class UWidgetSwitcher;

// Menus of the older arena, before the hub. No button leads to them any more.

/// The player's arena fights, a row each. Its data never comes, so it stays loading.
class UDEPRECATED_MPActivityLogMenu : public UMenuBase {
    DECLARE_CLASS(UDEPRECATED_MPActivityLogMenu, UMenuBase)
public:
    void SetReferences(UPanelWidget* activityEntryBox);

    TSubclassOf<UDEPRECATED_MPActivityEntry> ActivityEntryBluePrint;
    TObjectPtr<UPanelWidget> mActivityEntryBox;
    std::vector<FActivityLogEntry> Battles;

protected:
    void LoadMenuData() override;
    void PostAddedToViewport() override;
};

class UMPLeaderboardMenuData : public UObject {
    DECLARE_CLASS(UMPLeaderboardMenuData, UObject)
public:
    FString DisplayName;
    std::vector<TObjectPtr<UMultiplayerOpponentData>> Leaders;
    FDateTime SeasonStart;
    FDateTime SeasonEnd;
    int32 ArenaRating = 0;
    int32 SeasonRank = 0;
    /// A tier's rewards each, the best tier first.
    std::vector<TObjectPtr<UMPRewardsListData>> Rewards;
    int32 currentTierIndex = 0;
};

/// The season's leaders and its rewards on two tabs. Its data never comes, so it stays loading.
class UDEPRECATED_MPLeaderboardMenu : public UMenuBase {
    DECLARE_CLASS(UDEPRECATED_MPLeaderboardMenu, UMenuBase)
public:
    void SetReferences(UTextBlock* screenNameTxt, UTextBlock* seasonRankTxt, UTextBlock* arenaRatingTxt,
                       UTextBlock* seasonDurationTxt, UWidget* leadersView, UPanelWidget* leadersList,
                       UWidget* rewardsView, UPanelWidget* rewardsList, UButton* leadersTabBtn, UButton* rewardsTabBtn,
                       UWidgetSwitcher* switcher, UPanelWidget* currentTierSeasonRewards,
                       UPanelWidget* currentTierDailyRewards);
    void OnLeadersTabPressed();
    void OnRewardsTabPressed();

    TSubclassOf<UUserWidget> LeaderboardEntryBluePrint;
    TSubclassOf<UUserWidget> RewardEntryBluePrint;
    TSubclassOf<URewardItemContainer> RewardItemBluePrint;
    TObjectPtr<UMPLeaderboardMenuData> Data;

    TObjectPtr<UTextBlock> mScreenNameTxt, mSeasonRankTxt, mArenaRatingTxt, mSeasonDurationTxt;
    TObjectPtr<UWidget> mLeadersView, mRewardsView;
    TObjectPtr<UPanelWidget> mLeadersList, mRewardsList, mCurrentTierSeasonRewards, mCurrentTierDailyRewards;
    TObjectPtr<UButton> mLeadersTabBtn, mRewardsTabBtn;
    TObjectPtr<UWidgetSwitcher> mSwitcher;

    void PostAddedToViewport() override;

protected:
    void LoadMenuData() override;

private:
    void WriteTexts(const UMPLeaderboardMenuData& Shown);
    void FillCurrentTierRewards(const UMPLeaderboardMenuData& Shown);
    void AddRows(UPanelWidget* List, const TSubclassOf<UUserWidget>& RowClass, size_t Count);
};

class UMPPreFightMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UMPPreFightMenuCachedState, UMenuCachedState)
public:
    FString OpponentAccountID;
};

/// The player's team against one chosen opponent, and a fight against it.
class UDEPRECATED_MPPreFightMenu : public UMenuBase {
    DECLARE_CLASS(UDEPRECATED_MPPreFightMenu, UMenuBase)
public:
    void SetReferences(const std::vector<UCharacterCard*>& playerCharacterCards,
                       const std::vector<UCharacterCard*>& opponentCharacterCards, UButton* fightBtn, UButton* winBtn);
    void OnFightBtnClicked();
    /// The older arena's win without a fight, which the back end never offered.
    void OnWinBtnClicked();

    std::vector<TObjectPtr<UCharacterCard>> mPlayerCards, mOpponentCards;
    std::vector<TObjectPtr<UCharacterCardData>> PlayerClientChars;
    TObjectPtr<UMultiplayerOpponentData> OpponentData;

protected:
    void LoadMenuData() override;
    void PostAddedToViewport() override;

private:
    FString GetOpponentAccountID() const;
};
