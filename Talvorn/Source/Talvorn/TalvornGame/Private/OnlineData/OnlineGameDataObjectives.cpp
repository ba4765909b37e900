#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/AchievementManager.h"
#include "Progression/DailyMissionManager.h"

namespace {

FClaimDailyMissionRewardMenuResponse MakeClaimResponse(const UOnlineGameData& Data, EOrvexResult Result,
                                                       const FResolvedRewards& Rewards) {
    FClaimDailyMissionRewardMenuResponse Response{Result, {}};
    if (Result != EOrvexResult::Success) return Response;
    // A reward that no card can show keeps its place as null.
    for (const UResolvedReward* Reward : Rewards) Response.Rewards.emplace_back(Data.CreateRewardItemData(Reward));
    return Response;
}

}  // namespace

void UOnlineGameData::ClaimDailyMissionReward(FName MissionName,
                                              TDelegate<void(const FClaimDailyMissionRewardMenuResponse&)> OnComplete) {
    NOT_BUILT_YET("analytics");
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) {
        OnComplete.ExecuteIfBound({EOrvexResult::ClientError, {}});
        return;
    }
    const auto Mission = ParseEnum<EDailyMission>(MissionName.ToString()).value_or(EDailyMission(255));
    Profile->GetDailyMissionManager()->ClaimDailyMissionRewards(
        Mission, [this, OnComplete](const FClaimDailyMissionRewardsResponse* Reply) {
            OnComplete.ExecuteIfBound(MakeClaimResponse(*this, Reply->Result, Reply->rewards.rewards));
        });
}

void UOnlineGameData::ClaimAchievementReward(FName AchievementName,
                                             TDelegate<void(const FClaimDailyMissionRewardMenuResponse&)> OnComplete) {
    UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) {
        OnComplete.ExecuteIfBound({EOrvexResult::ClientError, {}});
        return;
    }
    const auto Achievement = ParseEnum<EAchievement>(AchievementName.ToString()).value_or(EAchievement(255));
    Profile->GetAchievementManager()->ClaimAchievementRewards(
        Achievement, [this, OnComplete](const FClaimAchievementResponse& Reply) {
            OnComplete.ExecuteIfBound(MakeClaimResponse(*this, Reply.Result, Reply.Rewards));
        });
}
