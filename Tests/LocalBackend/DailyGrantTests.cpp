#include "Rules/Energy.h"
#include "Support/Backend/BackendFixture.h"

namespace {

constexpr const char* FreeLeague = "1ea9e00000000000000000a1";

/// The zone's headers that a player sends by turns, around the midnight of the first, which falls at that time of the
/// UTC day. The zones of a turn are sent at one moment, one after another.
struct FZoneSwitching {
    const char* Name;
    std::vector<std::vector<FHeaders>> Turns;
    FTimespan Midnight;
};
void PrintTo(const FZoneSwitching& Switching, std::ostream* Out) {
    *Out << Switching.Name;
}

/// Calls `Visit` with each count at the end of the path: every key but the last names a list of records.
void VisitCounts(const FDocument& Records, std::span<const char* const> Path,
                 const std::function<void(FDocument)>& Visit) {
    if (Path.size() == 1) return Visit(Records[Path[0]]);
    for (const FDocument& Record : Records[Path[0]].Children()) VisitCounts(Record, Path.subspan(1), Visit);
}

/// A player past the tutorials who has everything that pays once a day: a talent slot to reroll, a monthly card, a
/// league to check into, a challenge entered, a heroic campaign battle won, and more coins and gems than three days
/// can spend.
class DailyGrants : public FBackendPastTutorialsFixture, public testing::WithParamInterface<FZoneSwitching> {
protected:
    DailyGrants() {
        SetBalances(10'000'000, 10'000'000);
        Receipts.Issue("card", "talvorn.monthlygems");
        EXPECT_TRUE(Player.Invoke("unlock_talent_slot", {{"characterID", "Amarael_A"}, {"slotIndex", 0}}).IsOk());
        EXPECT_EQ(Buy("MonthlyGems", "card"), 0);
        EXPECT_TRUE(Player.Invoke("join_league", {{"league_id", FreeLeague}}).IsOk());

        const FJsonValue Challenge =
            Player
                .Invoke("get_online_game_data")["m_OnlineDataContainerDiff"]["m_NewOnlineDataContainer"]["m_Challenges"]
                .AsArray()
                .at(0);
        EXPECT_TRUE(Player
                        .Invoke("create_challenge_progression_data",
                                {{"challengeID", Challenge["id"]},
                                 {"challengeTemplateID", Challenge["server_data"]["challenge_template_unique_key"]}})
                        .IsOk());

        // Only a battle above the first difficulty, once won, is replayed so often a day.
        Arrange([](FCall& Call) { SetEnergy(Call, 200); });
        for (int32 Number = 1; Number <= 6; ++Number) WinCampaignBattle(Number, 0);
        WinCampaignBattle(1, 1);
    }

    void WinCampaignBattle(int32 Number, int32 Difficulty) {
        FJsonObject Battle{{"campaignName", "Campaign1"},
                           {"battleName", Number == 1 ? FString("C1_B1") : fmt::format("Chapter1Battle{}", Number)},
                           {"difficulty", Difficulty}};
        const FTestReply Started = Player.Invoke("start_campaign_battle", Battle);
        Battle.Set("timeStamp", Started["sslVersion"]);
        Battle.Set("starRating", 3);
        Battle.Set("matchSummary", FJsonObject{{"bPlayerWon", true}});
        EXPECT_TRUE(Player.Invoke("complete_campaign_battle", Battle)["causedProgression"].AsBool()) << Number;
    }

    FJsonValue Collection() { return Player.FetchProfile()["collection"]; }
    /// Whether the call paid the player anything.
    bool Pays(std::string_view Function, const FJsonObject& Arguments = {}) {
        const FJsonValue Before = Collection();
        Player.Invoke(Function, Arguments);
        return !(Collection() == Before);
    }
    /// The store's verdict, 0 for a purchase made.
    int64 Buy(const char* Item, const char* Transaction = "") {
        const FJsonObject Purchase{
            {"item_key", Item}, {"platform", "IOS"}, {"is_bulk_purchase", false}, {"transaction_id", Transaction},
            {"cost", 0},        {"currency", ""}};
        const int64 Verdict = Player.Invoke("begin_item_purchase", Purchase)["CanPurchaseResult"].AsInteger(-1);
        return Verdict != 0 ? Verdict : Player.Invoke("complete_item_purchase", Purchase)["Result"].AsInteger(-1);
    }
    /// Whether the day's attempts of a mode come back: they are used up in every record of its document, as play uses
    /// them, and the read that the game makes renews those of the player's day, if it has not yet.
    bool RenewsAttempts(const char* Document, const char* Read, std::initializer_list<const char*> PathToCount) {
        const auto EachCount = [&](const std::function<void(FDocument)>& Visit) {
            Arrange([&](FCall& Call) { VisitCounts(Call.Document(Document), PathToCount, Visit); });
        };
        EachCount([](FDocument Count) { Count = 0; });
        EXPECT_TRUE(Player.Invoke(Read).IsOk()) << Read;
        bool bRenewed = false;
        EachCount([&](const FDocument& Count) { bRenewed |= Count.Int() > 0; });
        return bRenewed;
    }
    /// What a call cost in gems.
    int64 GemsSpentBy(const std::function<void()>& Call) {
        const int64 Before = Collection()["currencies"]["HardCurrency"].AsInteger();
        Call();
        return Before - Collection()["currencies"]["HardCurrency"].AsInteger();
    }
};

struct FGrant {
    const char* What;
    std::function<bool()> Take;
    /// How many times a day it pays.
    int32 PerDay = 1;
};

// Each grant is taken twice in each zone of a step, so that a zone follows itself as well as the others. No two days
// begin at one moment, and a day lasts until its end in the zone that began it, so no two pays of a day are 23 hours
// apart; one real change of zone may bring the next day on early once, so one pay in the run may come sooner.
TEST_P(DailyGrants, NoneIsPaidTwiceInAPlayersDayHoweverTheZoneHeadersMove) {
    const FGrant Grants[] = {
        {"the login calendar", [this] { return Pays("claim_daily_rewards"); }},
        {"the daily mission's claim",
         [this] {
             return Pays("claim_daily_mission_rewards", {{"missionID", "Login"}});
         }},
        {"the free talent reroll",
         [this] {
             return GemsSpentBy([&] {
                        const FJsonObject Slot{{"characterID", "Amarael_A"}, {"slotIndex", 0}};
                        EXPECT_TRUE(Player.Invoke("reroll_talent", Slot).IsOk());
                        EXPECT_TRUE(Player.Invoke("confirm_talent_reroll", {{"acceptPendingTalent", false}}).IsOk());
                    }) == 0;
         }},
        {"the monthly card's day", [this] { return Pays("claim_timed_currency_pack_rewards"); }},
        {"the league check-in",
         [this] {
             return Player.Invoke("check_into_league", {{"leagueID", FreeLeague}}).IsOk();
         }},
        // The store's stock renews at the start of the UTC day, which no step comes near.
        {"the shards of the store's stock", [this] { return Buy("SolenneShards") == 0; }, 3},
        {"the day's first energy refill at its lowest price",
         [this] {
             Arrange([](FCall& Call) { SetEnergy(Call, 0); });
             return GemsSpentBy([&] { Player.Invoke("refill_account_energy"); }) == 25;
         }},
        {"the attempts at the day's resource mission",
         [this] {
             return RenewsAttempts("resource_missions", "get_resource_missions_progression_data",
                                   {"resourceMissionProgressionDatas", "numRetries"});
         }},
        {"a challenge's completions",
         [this] {
             return RenewsAttempts(
                 "challenges", "get_active_challenge_progression_datas",
                 {"challengeProgressionDatas", "perDifficultyProgressionDatas", "completionsAvailable"});
         }},
        {"a heroic campaign battle's replays",
         [this] {
             return RenewsAttempts("campaign", "get_campaignmode_progression_data",
                                   {"campaignProgressionDatas", "perDifficultyProgressionDatas",
                                    "repeatableBattleProgressionDatas", "retriesAvailable"});
         }},
    };
    std::vector<std::vector<FDateTime>> Paid(std::size(Grants));
    const auto Step = [&](FDateTime When, const std::vector<FHeaders>& Zones) {
        Backend.AdvanceClock(When - Backend.Now());
        for (const FHeaders& Zone : Zones) {
            for (const auto& [Name, Value] : Zone) Player.Headers[Name] = Value;
            for (size_t Grant = 0; Grant < std::size(Grants); ++Grant) {
                for (int32 Take = 0; Take < 2; ++Take) {
                    if (Grants[Grant].Take()) Paid[Grant].push_back(When);
                }
            }
        }
    };
    // Three days: at midday in the first zone, and then by turns an hour either side of its midnight.
    const std::vector<std::vector<FHeaders>>& Turns = GetParam().Turns;
    for (int32 Day = 1; Day <= 3; ++Day) {
        const FDateTime Midnight = Noon.GetDate() + FTimespan::FromDays(Day) + GetParam().Midnight;
        Step(Midnight - FTimespan::FromHours(12), Turns[0]);
        for (int32 Minutes = -70; Minutes <= 70; Minutes += 20) {
            Step(Midnight + FTimespan::FromMinutes(Minutes), Turns[(Minutes + 70) / 20 % Turns.size()]);
        }
    }

    for (size_t Grant = 0; Grant < std::size(Grants); ++Grant) {
        const std::vector<FDateTime>& Times = Paid[Grant];
        int32 Early = 0;
        for (size_t Pay = 0; Pay < Times.size(); ++Pay) {
            const auto InADay = std::ranges::count_if(Times, [&](FDateTime Other) {
                return Other <= Times[Pay] && Times[Pay] - Other < FTimespan::FromHours(23);
            });
            Early += InADay > Grants[Grant].PerDay;
            EXPECT_LE(std::ranges::count(Times, Times[Pay]), Grants[Grant].PerDay)
                << Grants[Grant].What << ": days begun at " << Times[Pay].ToIso8601();
        }
        EXPECT_LE(Early, 1) << Grants[Grant].What << ": paid " << Times.size() << " times";
        EXPECT_GE(Times.size(), 3u * Grants[Grant].PerDay) << Grants[Grant].What << ": each day pays";
    }
}

// A new account's first calls, and a player far west whose day ends: the headers of zones that begin their days at that
// moment, or an hour before, begin one day between them.
using ZoneHeaders = FBackendPastTutorialsFixture;

TEST_F(ZoneHeaders, NoTwoDaysBeginAtOneMomentWhateverTheZoneHeadersSay) {
    const struct {
        const char* What;
        FDateTime FirstCall;
        FHeaders First;
        /// Sent at one moment, a minute after the first call.
        std::vector<FHeaders> Then;
        int64 Days;
    } Cases[] = {
        {"an hour west of the earth's zones, in whole hours",
         FDateTime(2030, 6, 15, 12, 30),
         {{"local-utc-offset", "-13"}, {"local-utc-offset-minutes", ""}},
         {{{"local-utc-offset", "-12"}, {"local-utc-offset-minutes", "-720"}}},
         1},
        {"far west a minute before its midnight, then 23 and 24 hours east",
         FDateTime(2030, 6, 16, 11, 59),
         {{"local-utc-offset", "-12"}, {"local-utc-offset-minutes", "-720"}},
         {{{"local-utc-offset", "11"}, {"local-utc-offset-minutes", "660"}},
          {{"local-utc-offset", "12"}, {"local-utc-offset-minutes", "720"}}},
         2},
    };
    for (const auto& Case : Cases) {
        Backend.AdvanceClock(Case.FirstCall - Backend.Now());
        FTestPlayer Claimer(Backend.GetUrl());
        const auto SendFrom = [&](const FHeaders& Zone) {
            for (const auto& [Name, Value] : Zone) Claimer.Headers[Name] = Value;
        };
        SendFrom(Case.First);
        Claimer.SignIn(fmt::format("claimer-{}", &Case - Cases));
        Claimer.Invoke("claim_daily_rewards");
        Backend.AdvanceClock(FTimespan::FromMinutes(1));
        for (const FHeaders& Zone : Case.Then) {
            SendFrom(Zone);
            Claimer.Invoke("claim_daily_rewards");
        }
        EXPECT_EQ(Claimer.FetchProfile()["loginCountForMonth"].AsInteger(), Case.Days) << Case.What;
    }
}

// The game sends the offset in whole hours and in minutes; a service may read either, or be sent nonsense. Just after
// the midnight far west, a zone 23 hours east is an hour before its own, and one 24 hours east just past it: each may
// begin a day at the moment when the west's ends, but only one does.
const FHeaders AtWestEnd{{"local-utc-offset", "-12"}, {"local-utc-offset-minutes", "-720"}};
INSTANTIATE_TEST_SUITE_P(
    Zones, DailyGrants,
    testing::Values(FZoneSwitching{"MinutesAnHourApart",
                                   {{{{"local-utc-offset", "5"}, {"local-utc-offset-minutes", "356"}}},
                                    {{{"local-utc-offset", "6"}, {"local-utc-offset-minutes", "416"}}}},
                                   FTimespan(18, 4, 0)},
                    FZoneSwitching{"WholeHoursAnHourApart",
                                   {{{{"local-utc-offset", "6"}, {"local-utc-offset-minutes", ""}}},
                                    {{{"local-utc-offset", "7"}, {"local-utc-offset-minutes", ""}}}},
                                   FTimespan::FromHours(18)},
                    FZoneSwitching{"TheEarthsWestAndEastEnds",
                                   {{AtWestEnd}, {{{"local-utc-offset", "14"}, {"local-utc-offset-minutes", "840"}}}},
                                   FTimespan::FromHours(12)},
                    FZoneSwitching{"OutOfRange",
                                   {{{{"local-utc-offset", "-99"}, {"local-utc-offset-minutes", "100000"}}},
                                    {{{"local-utc-offset", "99"}, {"local-utc-offset-minutes", "-721"}}}},
                                   FTimespan::FromHours(14)},
                    FZoneSwitching{"TwoZonesEastAtTheWestsMidnight",
                                   {{AtWestEnd},
                                    {AtWestEnd},
                                    {AtWestEnd},
                                    {AtWestEnd},
                                    {{{"local-utc-offset", "11"}, {"local-utc-offset-minutes", "660"}},
                                     {{"local-utc-offset", "12"}, {"local-utc-offset-minutes", "720"}},
                                     AtWestEnd}},
                                   FTimespan::FromHours(12)}),
    [](const testing::TestParamInfo<FZoneSwitching>& Info) { return Info.param.Name; });

}  // namespace
