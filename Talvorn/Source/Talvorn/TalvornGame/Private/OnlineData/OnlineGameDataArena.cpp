/*
 * Builds the arena hub's menu data out of what the arena manager holds once its request has
 * succeeded. GetArenaModeData makes the request and hands CreateArenaHubData's result to the
 * caller's completion. CreateArenaHubData copies the season, the leaderboard and the player's
 * standing, then has AddArenaRewardTiers list the reward tiers and mark the player's own. Rank and
 * percentile go into the hub data before that last step, because the tier search is given them
 * from there.
 */
#include "Catalogue/ItemData.h"
#include "Core/Containers.h"
#include "OnlineData/ArenaMenuData.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/BaseProfile.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ArenaManager.h"

namespace {

/// The tier above, which for the top two is the top one.
int32 NextTierUp(int32 Index) {
    return Index < 2 ? 0 : Index - 1;
}

}  // namespace

void UOnlineGameData::GetArenaModeData(TCompletion<UMPHubMenuData*> OnComplete) {
    UArenaManager* Arena = GetArenaManager();
    if (!Arena) return OnComplete.Execute(false, nullptr);
    // The reply is checked just for success; CreateArenaHubData then reads the manager's own
    // fields, not the response.
    Arena->GetArenaModeData({this, [this, Arena, OnComplete](const FOrvexResponse& Response) {
                                 if (!Response.IsSuccess()) return OnComplete.Execute(false, nullptr);
                                 // Outside a season there is nothing to show, which the hub takes as a failed load.
                                 const bool bInSeason = Arena->GetCurrentArenaSeason() != nullptr;
                                 OnComplete.ExecuteIfBound(
                                     true, bInSeason ? CreateArenaHubData(GetOwnerOf(OnComplete), *Arena) : nullptr);
                             }});
}

// Needs a current season: the season pointer is followed without a check, so a caller must first
// see that GetCurrentArenaSeason is not null, as GetArenaModeData does.
UMPHubMenuData* UOnlineGameData::CreateArenaHubData(UObject* Outer, const UArenaManager& Arena) const {
    const FArenaSeason& Season = *Arena.GetCurrentArenaSeason();
    auto* Data = NewObject<UMPHubMenuData>(Outer);

    // The whole leaderboard is one list. A leader whose profile did not come keeps its rank and rating.
    auto* Leaders = NewObject<UMPTierRankLeaderListData>(Data);
    Leaders->Tier = 1;
    // The lowest rank in the list is taken from its length: 50 participants give a MinRank of 50.
    Leaders->MinRank = static_cast<int32>(Arena.m_leaderboardParticipants.size());
    for (const FArenaLeaderboardParticipant& Entry : Arena.m_leaderboardParticipants) {
        auto* Leader = NewObject<UMPLeaderboardEntryData>(Leaders);
        Leader->Rank = Entry.participant.rank;
        const auto* Participant = Cast<UArenaSeasonParticipantObject>(Entry.participant.object.Get());
        if (const auto* Owner = Participant ? Cast<UOnlineProfile>(Participant->GetOwnerProfile()) : nullptr) {
            Leader->ProfileName = Owner->GetDisplayName();
            Leader->AvatarTextureAssetPtr = Owner->GetAvatar();
        }
        if (Participant) Leader->Rating = Participant->GetArenaRating();
        Leaders->Leaders.push_back(Leader);
    }
    Data->TierLeaders.push_back(Leaders);

    if (const UPlayerProfile* Player = GetPlayerProfile()) Data->PlayerAvatarTexturePtr = Player->GetAvatar();
    // A negative rating shows as 0, so -1 becomes 0 while 1200 stays 1200.
    Data->ArenaRating = std::max(Arena.GetArenaRating(), 0);
    Data->SeasonRank = Arena.m_seasonRank;
    Data->SeasonPercentile = Arena.m_seasonPercentile;
    Data->SeasonStart = Season.server_data.start_date;
    Data->SeasonEnd = Season.server_data.end_date;
    Data->NumOpponents = static_cast<int32>(Arena.GetCurrentOpponents().size());

    // A season whose template is missing pays nothing, and nobody is in a tier.
    if (const FArenaSeasonTemplate* Template = Arena.GetCurrentArenaSeasonTemplate())
        AddArenaRewardTiers(*Data, Template->data, Data->SeasonRank, Data->SeasonPercentile);
    return Data;
}

// Takes the first tier that the player meets as their own, so both lists must run from the best
// tier to the worst. Rank tiers go first, and once PlayerTierRewards is set no later tier replaces
// it; a percentile tier therefore counts just for a player whom no rank tier took.
void UOnlineGameData::AddArenaRewardTiers(UMPHubMenuData& Data, const FArenaSeasonTemplateData& Tiers, int32 Rank,
                                          float Percentile) const {
    // With a rank of 0 or below the tiers are still listed, but none is marked as the player's.
    const bool bRanked = Rank > 0;
    const int32 RankTiers = static_cast<int32>(Tiers.rankTiers.size());
    for (int32 Index = 0; Index < RankTiers; ++Index) {
        const FArenaSeasonRewardRankTier& Tier = Tiers.rankTiers[Index];
        auto* List = NewObject<UMPTierRankRewardListData>(&Data);
        List->Tier = Index;
        List->MinRank = Tier.minRank;
        List->Rewards = CreateTierRewards(List, Tier.seasonRewards, Tier.dailyRewards);
        Data.TierRewards.push_back(List);

        // A smaller rank is better. With minRank values 1, 10 and 50 and a rank of 7, index 0 is
        // passed over as 1 < 7, index 1 is taken as 10 >= 7, and index 2 is skipped because the
        // rewards are already set. The next tier up is then index 0, with minRank 1.
        if (!bRanked || Tier.minRank < Rank || Data.PlayerTierRewards) continue;
        Data.PlayerTierRewards = List->Rewards;
        Data.CurrentPlayerTierMinRank = Tier.minRank;
        Data.CurrentPlayerTierIndex = Index;
        Data.NextPlayerTierIndex = NextTierUp(Index);
        Data.NextPlayerTierMinRank = Tiers.rankTiers[Data.NextPlayerTierIndex].minRank;
    }
    for (int32 Index = 0; Index < std::ssize(Tiers.percentileTiers); ++Index) {
        const FArenaSeasonRewardPercentileTier& Tier = Tiers.percentileTiers[Index];
        auto* List = NewObject<UMPTierPercentileRewardListData>(&Data);
        // Numbered on from the rank tiers: after three of those, the first percentile tier is 3.
        List->Tier = RankTiers + Index;
        List->MinPercentile = Tier.percentile;
        List->Rewards = CreateTierRewards(List, Tier.seasonRewards, Tier.dailyRewards);
        Data.TierRewards.push_back(List);

        // Here a larger value is better, so the test turns round. With percentile values 90, 75
        // and 50 and a player at 80, index 0 fails as 90 > 80 and index 1 is taken.
        if (!bRanked || Tier.percentile > Percentile || Data.PlayerTierRewards) continue;
        Data.PlayerTierRewards = List->Rewards;
        Data.CurrentPlayerTierMinPct = Tier.percentile;
        Data.CurrentPlayerTierIndex = Index;
        Data.NextPlayerTierIndex = NextTierUp(Index);
        Data.NextPlayerTierMinPct = Tiers.percentileTiers[Data.NextPlayerTierIndex].percentile;
    }
}

UMPRewardsListData* UOnlineGameData::CreateTierRewards(UObject* Outer,
                                                       const std::vector<TObjectPtr<UReward>>& SeasonRewards,
                                                       const std::vector<TObjectPtr<UReward>>& DailyRewards) const {
    auto* Rewards = NewObject<UMPRewardsListData>(Outer);
    for (const UReward* Reward : SeasonRewards) {
        // A reward that yields no card is left out, so this list can be shorter than the
        // template's.
        if (UItemData* Card = CreateRewardItemData(Reward)) Rewards->SeasonRewards.push_back(Card);
    }
    // Only one daily reward shows: the last that has a card.
    for (const UReward* Reward : DailyRewards) {
        if (UItemData* Card = CreateRewardItemData(Reward)) Rewards->DailyReward = Card;
    }
    return Rewards;
}

void UOnlineGameData::GetMPLeaderboardData(TCompletion<UMPLeaderboardMenuData*>) {}

void UOnlineGameData::GetMPActivityLogData(TCompletion<const std::vector<FActivityLogEntry>&>) {}

void UOnlineGameData::SimulateMPBattle(const FString&) {}
