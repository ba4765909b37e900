/*
 * Checks how the arena hub turns a season, its reward template and the player's standing into menu
 * data. Two tests feed hand-written tiers straight to the service's tier method; the others ask
 * for the whole hub and look at the seeded season, with or without its template. Reward amounts
 * serve as labels that tell which tier or reward was chosen.
 */
#include "Catalogue/ItemData.h"
#include "DataServiceFixture.h"
#include "OnlineData/ArenaMenuData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/Records/ArenaRecords.h"

namespace {

class ArenaHub : public FOnlinePlayerFixture {
protected:
    // Gives access to the stored seasons and templates, so that a test can take them away.
    static UOnlineGameDataManagerPrivateImp& Data() { return *GameData().m_PrivateImp; }

    TObjectPtr<UMPHubMenuData> Hub() {
        return Ask<TObjectPtr<UMPHubMenuData>>([](auto Done) { Service().GetArenaModeData(Done); });
    }

    /// A tier's rewards pay that much soft currency.
    static std::string Tier(std::string_view Threshold, int32 Season, int32 Daily) {
        // Doubled braces are literal ones to fmt. A threshold of 'minRank': 10 with 1 and 11 gives
        // a tier whose season reward pays 1 and whose daily reward pays 11.
        return fmt::format("{{{}, 'seasonRewards': [{}], 'dailyRewards': [{}]}}", Threshold, Coins(Season),
                           Coins(Daily));
    }
    static std::string Coins(int32 Amount) {
        return fmt::format(
            "{{'__type': 'Reward_FixedCurrency', 'CurrencyReward': {{'CurrencyType': 'SoftCurrency', "
            "'Amount': {}}}}}",
            Amount);
    }
    // The -1 marks a card that is not currency, an amount that no reward in these tests pays.
    static int32 Paid(const UItemData* Card) {
        const auto* Currency = Cast<UCurrencyCardData>(Card);
        return Currency ? Currency->CurrencyInfo.Amount : -1;
    }
};

// The rank tiers are tried from the best down, and the first whose minRank is not below the rank
// wins: 57 misses 10 and meets 100, so it is index 1 with index 0 next. A rank of 5000 meets none,
// so the percentile decides: 0.6 misses 0.9 and meets 0.5.
TEST_F(ArenaHub, ThePlayersTierIsTheFirstThatTheRankReachesThenTheFirstThatThePercentileReaches) {
    const auto Tiers = FromJson<FArenaSeasonTemplateData>(QuotedJson(
        fmt::format("{{'rankTiers': [{}, {}, {}], 'percentileTiers': [{}, {}, {}]}}", Tier("'minRank': 10", 1, 11),
                    Tier("'minRank': 100", 2, 12), Tier("'minRank': 1000", 3, 13), Tier("'percentile': 0.9", 4, 14),
                    Tier("'percentile': 0.5", 5, 15), Tier("'percentile': 0.0", 6, 16))));
    const struct {
        int32 Rank;
        float Percentile;
        // The index restarts at 0 in the percentile list, so it identifies a tier only together
        // with the thresholds. Those of the kind that did not decide stay 0.
        int32 Index, Next, MinRank, NextMinRank;
        float MinPct, NextMinPct;
        int32 Daily;
    } Cases[] = {
        {57, 0.0f, 1, 0, 100, 10, 0.0f, 0.0f, 12},
        // The top tier is its own next tier.
        {5, 0.0f, 0, 0, 10, 10, 0.0f, 0.0f, 11},
        {1000, 0.0f, 2, 1, 1000, 100, 0.0f, 0.0f, 13},
        // Beyond every rank tier the percentile decides, counted within the percentile tiers.
        {5000, 0.6f, 1, 0, 0, 0, 0.5f, 0.9f, 15},
        {5000, 0.1f, 2, 1, 0, 0, 0.0f, 0.5f, 16},
        // Without a rank the player is in no tier.
        {0, 0.95f, -1, -1, 0, 0, 0.0f, 0.0f, -1},
    };
    for (const auto& Case : Cases) {
        auto* Data = NewObject<UMPHubMenuData>();
        Service().AddArenaRewardTiers(*Data, Tiers, Case.Rank, Case.Percentile);
        const auto Label = fmt::format("rank {} at {}", Case.Rank, Case.Percentile);
        ASSERT_EQ(Data->TierRewards.size(), 6u) << Label;
        EXPECT_EQ(Data->CurrentPlayerTierIndex, Case.Index) << Label;
        EXPECT_EQ(Data->NextPlayerTierIndex, Case.Next) << Label;
        EXPECT_EQ(Data->CurrentPlayerTierMinRank, Case.MinRank) << Label;
        EXPECT_EQ(Data->NextPlayerTierMinRank, Case.NextMinRank) << Label;
        EXPECT_FLOAT_EQ(Data->CurrentPlayerTierMinPct, Case.MinPct) << Label;
        EXPECT_FLOAT_EQ(Data->NextPlayerTierMinPct, Case.NextMinPct) << Label;
        // Daily rewards pay 11 to 16 across the six tiers, so this catches rewards taken from the
        // wrong list even where the index is the same: 12 is rank tier 1, 15 percentile tier 1.
        EXPECT_EQ(Data->PlayerTierRewards ? Paid(Data->PlayerTierRewards->DailyReward) : -1, Case.Daily) << Label;
    }

    // Tiers are numbered across both lists, rank tiers first.
    auto* Data = NewObject<UMPHubMenuData>();
    Service().AddArenaRewardTiers(*Data, Tiers, 5000, 0.6f);
    // Three rank tiers come first, so percentile tier 1 sits at 3 + 1 = 4.
    const auto* Percentile = Cast<UMPTierPercentileRewardListData>(Data->TierRewards[4].Get());
    ASSERT_TRUE(Percentile);
    EXPECT_EQ(Percentile->Tier, 4);
    EXPECT_FLOAT_EQ(Percentile->MinPercentile, 0.5f);
    // The player's rewards are the same object as the tier's, not an equal copy.
    EXPECT_EQ(Data->PlayerTierRewards, Percentile->Rewards);
}

// A random currency range has no card and is left out. Of the daily rewards 40, 60 and such a
// range, the last one with a card is 60.
TEST_F(ArenaHub, ATierShowsTheRewardsThatHaveCardsAndTheLastDailyOne) {
    const auto Tiers = FromJson<FArenaSeasonTemplateData>(QuotedJson(fmt::format(
        "{{'rankTiers': [{{'minRank': 10, 'seasonRewards': [{{'__type': 'Reward_RandomCurrencyRange'}}, {}], "
        "'dailyRewards': [{}, {}, {{'__type': 'Reward_RandomCurrencyRange'}}]}}, "
        "{{'minRank': 20, 'seasonRewards': [{{'__type': 'Reward_RandomCurrencyRange'}}], 'dailyRewards': []}}]}}",
        Coins(500), Coins(40), Coins(60))));
    auto* Data = NewObject<UMPHubMenuData>();
    Service().AddArenaRewardTiers(*Data, Tiers, 3, 0.0f);
    ASSERT_EQ(Data->TierRewards.size(), 2u);
    const UMPRewardsListData& Top = *Data->TierRewards[0]->Rewards;
    ASSERT_EQ(Top.SeasonRewards.size(), 1u);
    EXPECT_EQ(Paid(Top.SeasonRewards[0]), 500);
    EXPECT_EQ(Paid(Top.DailyReward), 60);
    // A tier with nothing to show is still listed, with an empty season list and no daily reward.
    const UMPRewardsListData& Second = *Data->TierRewards[1]->Rewards;
    EXPECT_TRUE(Second.SeasonRewards.empty());
    EXPECT_FALSE(Second.DailyReward);
}

TEST_F(ArenaHub, ShowsTheStandingTheLeadersAndTheSeasonsTiers) {
    const auto Data = Hub();
    ASSERT_TRUE(Data);
    EXPECT_EQ(Data->ArenaRating, 1000);
    EXPECT_GT(Data->SeasonRank, 0);
    EXPECT_LT(Data->SeasonStart, Data->SeasonEnd);
    ASSERT_EQ(Data->TierLeaders.size(), 1u);
    const auto* Leaders = Cast<UMPTierRankLeaderListData>(Data->TierLeaders[0].Get());
    ASSERT_TRUE(Leaders);
    EXPECT_EQ(Leaders->Tier, 1);
    // The leaders' tier reaches down to the last rank listed, so its MinRank equals the number of
    // leaders.
    EXPECT_EQ(Leaders->MinRank, std::ssize(Leaders->Leaders));
    ASSERT_GT(Leaders->Leaders.size(), 1u);
    for (size_t Place = 0; Place < Leaders->Leaders.size(); ++Place) {
        const UMPLeaderboardEntryData& Leader = *Leaders->Leaders[Place];
        EXPECT_EQ(Leader.Rank, int32(Place) + 1);
        EXPECT_FALSE(Leader.ProfileName.empty()) << Place;
        if (Place > 0) {
            // Equal ratings are allowed next to each other.
            EXPECT_LE(Leader.Rating, Leaders->Leaders[Place - 1]->Rating) << Place;
        }
    }
    // The player stands among the leaders at the rank the hub shows.
    const auto Own = std::ranges::find(Leaders->Leaders, Data->SeasonRank, &UMPLeaderboardEntryData::Rank);
    ASSERT_NE(Own, Leaders->Leaders.end());
    EXPECT_EQ((*Own)->Rating, 1000);
    EXPECT_EQ(Data->TierRewards.size(), 4u);
    EXPECT_GE(Data->CurrentPlayerTierIndex, 0);
    EXPECT_TRUE(Data->PlayerTierRewards);
}

TEST_F(ArenaHub, ASeasonWithoutItsTemplatePaysNothingAndNoSeasonGivesNoData) {
    // Renaming the templates leaves the season without a match while the season itself remains.
    // The hub then still shows its leaders, but no tiers, and both tier indices are -1.
    for (FArenaSeasonTemplate& Template : Data().ArenaSeasonTemplates) Template.unique_key = "withdrawn";
    const auto Untemplated = Hub();
    ASSERT_TRUE(Untemplated);
    EXPECT_TRUE(Untemplated->TierRewards.empty());
    EXPECT_EQ(Untemplated->CurrentPlayerTierIndex, -1);
    EXPECT_EQ(Untemplated->NextPlayerTierIndex, -1);
    EXPECT_FALSE(Untemplated->PlayerTierRewards);
    EXPECT_EQ(Untemplated->TierLeaders.size(), 1u);

    // Without any season there is no hub to show, and the answer is null instead of an empty
    // object.
    Data().ArenaSeasons.clear();
    EXPECT_EQ(Hub(), nullptr);
}

}  // namespace
