#pragma once

#include "Core/TimerManager.h"
#include "OnlineData/ArenaMenuData.h"
#include "UI/Framework/MenuBase.h"

class UTabBar;
class UWidgetSwitcher;

/// The arena's entrance: the running season and its countdown, the player's rating, rank and tier with the way to the
/// next tier, the leaders and what each tier earns. From here the player fights an opponent or opens the arena store.
class UMPHubMenu : public UMenuBase {
    DECLARE_CLASS(UMPHubMenu, UMenuBase)
public:
    void ButtonClicked(EMenuType MenuType);
    void UpdateTimeRemaining();

    /// How far the player has come from the own tier's threshold towards the next one's: by percentile when both
    /// thresholds are percentiles, else by rank, where the top tier leads up to rank 1.
    static float GetTierProgress(const UMPHubMenuData& Data);

    SCRIPT_EVENT(DisableStoreBtn, void());
    SCRIPT_EVENT(SetSeasonDateRange, void(FDateTime startDate, FDateTime endDate));
    SCRIPT_EVENT(SetRemainingTime, void(FTimespan time));
    SCRIPT_EVENT(SetPlayerProfileAvatar, void(TAssetPtr<UTexture2D> textureAssetRef));
    SCRIPT_EVENT(SetPlayerArenaProgress,
                 void(UTexture2D* currentTierIcon, UTexture2D* nextTierIcon, float progressPct));
    SCRIPT_EVENT(SetPlayerRank, void(int32 rank));
    SCRIPT_EVENT(SetPlayerArenaRating, void(int32 rating));
    SCRIPT_EVENT(SetPlayerTierRewards, void(UMPRewardsListData* rewards));
    SCRIPT_EVENT(SetSeasonRewardsData, void(const std::vector<TObjectPtr<UMPTierRewardListData>>& rewardsData));
    SCRIPT_EVENT(SetSeasonLeaderboardData, void(const std::vector<TObjectPtr<UMPTierLeaderListData>>& leadersData));

    TAssetPtr<UTexture2D> TopRankIcon;
    TObjectPtr<UMPHubMenuData> mMPHubMenuData;
    TObjectPtr<UTabBar> mTabBar;
    TObjectPtr<UWidgetSwitcher> mWidgetSwitcher;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;
    void DestroyAllCharacterViewers() override;
    void OnTutorialStateChanged(EMenuType TargetMenu) override;

private:
    void ShowTierProgress();
    void BindTabs();
    void OpenArenaFight();
    void StopCountdown();

    FTimerHandle mCountdownTimer;
};
