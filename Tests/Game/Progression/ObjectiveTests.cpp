/*
 * Checks how achievements and daily missions turn the player's progress into states, texts,
 * announcements and rewards. The fixture defines two achievements, one of which is shown depending
 * on the other, and the tests move the player's counts by rewriting the progress. Announcements
 * reach the tests through the managers' events, where a repeat would show as a second entry in a
 * list. Claims go to the back end or get a prepared reply.
 */
#include "ManagerFixture.h"
#include "Progression/AchievementManager.h"
#include "Progression/DailyMissionManager.h"

using testing::ElementsAre;

namespace {

class Objectives : public FManagerFixture {
protected:
    Objectives() {
        // BuyChest has two tiers, at 5 and 10. WinAClash has none and is shown once BuyChest is
        // claimed. Its first condition is of an unknown type, which must neither hide it nor break
        // the loading.
        SetGameData(R"({'GlobalGameData': {'AchievementData': {'AchievementArr': [
            {'Achievement': 'BuyChest', 'Enabled': true, 'Objectives': [{'Count': 5}, {'Count': 10}]},
            {'Achievement': 'WinAClash', 'Enabled': true, 'ShowConditions': [{'__type': 'Unheard'},
                {'__type': 'ShowObjectiveIfAchievementClaimed', 'AchievementType': 'BuyChest'}]}]}}})");
    }

    static UAchievementManager& Achievements() { return *Profile().GetAchievementManager(); }

    // TiersClaimed goes into TimesCompleted, which picks the current tier: 0 is the goal of 5, 1
    // the goal of 10.
    void SetChests(int32 Count, int32 TiersClaimed) {
        SetProgress(
            fmt::format("{{'achievements': [{{'Achievement': 'BuyChest', 'Count': {}, 'TimesCompleted': {}}}]}}", Count,
                        TiersClaimed));
    }
};

TEST_F(Objectives, AnAchievementsStateAndTextFollowItsCurrentTier) {
    using enum EObjectiveState;
    // With 4 chests the first goal of 5 is not met. A claimed count of -3 is treated as 0, so 5
    // chests complete it. With one tier claimed, 9 falls short of 10. With both claimed no tier is
    // left, and the text stays with the last.
    const struct {
        int32 Count, TiersClaimed;
        EObjectiveState State;
        const char* Text;
    } Cases[] = {{4, 0, Incomplete, "Buy chests: 5"},
                 {5, -3, Complete, "Buy chests: 5"},
                 {9, 1, Incomplete, "Buy chests: 10"},
                 {10, 2, Claimed, "Buy chests: 10"}};
    const FAchievementRecord Clash{.Achievement = EAchievement::WinAClash, .Count = 99};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Count);
        SetChests(Case.Count, Case.TiersClaimed);
        const FAchievementRecord Record = Achievements().GetAchievementRecord(EAchievement::BuyChest);
        EXPECT_EQ(
            Achievements().GetAchievementState(*Achievements().GetAchievementDefinition(Record.Achievement), Record),
            Case.State);
        EXPECT_EQ(Achievements().GetAchievementDescription(Record).ToString(), Case.Text);
        // The comparison gives 1 or 0, as BuyChest is the one achievement here that can be
        // claimable.
        EXPECT_EQ(Achievements().GetNumClaimableAchievements(), Case.State == Complete);
        EXPECT_EQ(Achievements().ShouldShowAchievement(Clash), Case.State == Claimed);
    }
    EXPECT_TRUE(Achievements().GetAchievementDescription(Clash).IsEmpty()) << "it has no tiers";
    // The chapter and battle numbers are taken out of the enumerator's name: Chapter4Battle24
    // gives 4-24.
    EXPECT_EQ(Achievements().GetAchievementTitle(EAchievement::CompleteCampaignBattle_Chapter4Battle24).ToString(),
              "Milestone 4-24");
}

TEST_F(Objectives, AnAchievementIsAnnouncedOnceEvenToALateListener) {
    // Both updates are past the goal of 5 and happen before anyone listens.
    SetChests(6, 0);
    SetChests(7, 0);
    std::vector<EAchievement> Announced;
    Achievements().OnAchievementClaimable.Add([&](EAchievement Achievement) { Announced.push_back(Achievement); });
    // Brings the late listener up to date. The update after it makes the second tier claimable, 10
    // chests with one tier claimed, and still must not announce the achievement again.
    Achievements().BroadcastClaimableAchievements();
    SetChests(10, 1);
    EXPECT_THAT(Announced, ElementsAre(EAchievement::BuyChest));
}

TEST_F(Objectives, AClaimedAchievementIsReportedToThePlatform) {
    FFakeGameCenter GameCenter;
    GameCenter.bSignedIn = true;
    // Changes the profile on the back end's side, where the claim is decided, rather than just the
    // client's copy.
    Backend.Transact(Profile().GetAccountId(), [](FCall& Call) {
        Call.Profile()["achievements"] =
            QuotedJson("[{'Achievement': 'CompleteRemoteMissions', 'Count': 1, 'TimesCompleted': 0}]");
    });
    Achievements().ClaimAchievementRewards(EAchievement::CompleteRemoteMissions, {});
    Settle();
    EXPECT_EQ(Calls.GetLastArguments("claim_achievement_rewards")["achievementType"],
              FJsonValue("CompleteRemoteMissions"));
    // Game Center measures progress in percent, so 100 is a finished achievement.
    EXPECT_EQ(GameCenter.Achievements["operations_1"], 100);
}

TEST_F(Objectives, APushedProfileAnnouncesADailyMissionOnce) {
    UDailyMissionManager& Missions = *Profile().GetDailyMissionManager();
    std::vector<EDailyMission> Announced;
    Missions.m_missionEvent.Add([&](EDailyMission Mission) { Announced.push_back(Mission); });
    Backend.Transact(Profile().GetAccountId(), [](FCall& Call) {
        // The record carries the current day on the server's clock, so that it is today's missions
        // that are complete.
        Call.Profile()["dailyMissions"][0] = QuotedJson(
            fmt::format("{{'UTCDay': '{}', 'missions': [{{'DailyMission': 'OpenChest', 'State': 'Complete'}}]}}",
                        GetOrvexServerTimeAlt().GetDate().ToIso8601()));
        Call.Notify({.Command = "profile", .Header = "profile-updated", .Data = Call.ProfileRecord()});
    });
    // The push answers no call of the client's, so the wait is for the announcement itself.
    RunUntil([&] { return !Announced.empty(); });
    // One more update of the progress, which must not bring a second announcement.
    SetProgress("{}");
    EXPECT_THAT(Announced, ElementsAre(EDailyMission::OpenChest));
    EXPECT_EQ(Missions.GetMissionTitle(EDailyMission::OpenChest).ToString(), "Lift the Lid");
    // The notice of a mission done shows its description, which names the goal rather than what is left of it.
    EXPECT_THAT(Missions.GetMissionDescription(EDailyMission::OpenChest).ToString(),
                testing::StartsWith("Open chests: "));
    EXPECT_TRUE(Missions.GetMissionDescription(EDailyMission::MAX).IsEmpty());
}

TEST_F(Objectives, ADailyClaimGivesAllOfItsRewardsOrNone) {
    // The first reward is known in both rounds. With an unknown second one the result must be 0,
    // not 1: a partly read list would hide that something is missing.
    for (const auto& [Second, Expected] : {std::pair{"Reward_AccountXP", 2u}, {"Unheard", 0u}}) {
        WillReply("claim_daily_mission_rewards",
                  fmt::format("{{'rewards': [{{'__type': 'Reward_Gear'}}, {{'__type': '{}'}}]}}", Second));
        // Stays unset if the callback never runs, so a missing answer cannot pass for an empty
        // list of rewards.
        std::optional<size_t> NumRewards;
        Profile().GetDailyMissionManager()->ClaimDailyMissionRewards(
            EDailyMission::Login, [&](const auto* Claim) { NumRewards = Claim->rewards.rewards.size(); });
        Settle();
        EXPECT_EQ(NumRewards, Expected);
    }
}

}  // namespace
