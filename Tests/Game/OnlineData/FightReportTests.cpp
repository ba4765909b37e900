/*
 * Checks that a reported fight ends in a results menu in the modes beyond the campaign, whether
 * the reply is good, flawed or refused. Most tests queue a fixed reply, send the start or the
 * report, and wait for the results. The results outlive a fight in the service, so several tests
 * win a campaign battle first and then make sure that nothing of it shows up later.
 */
#include "CampaignFixture.h"
#include "Profile/OnlineGameDataManager.h"
#include "Progression/ArenaManager.h"
#include "UI/Framework/MenuManager.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Flawed on purpose: it names a modifier of an unknown type and has no list of opponents. A start
// must still give the map.
constexpr std::string_view Fight = R"({
    'mapName': 'Moonwell', 'battleData': {'MapName': 'Moonwell', 'Modifiers': [{'__type': 'NoSuchModifier'}]},
    'playerClientCharacters': [{'CharacterType': 'Amarael_A'}]})";
// The amount of 7 is what ExpectPaid looks for, so the two must change together.
constexpr std::string_view Receipt = "{'rewardsReceipt': {'rewards': [{'__type': 'Reward_AccountXP', 'Amount': 7}]}}";

/// The modes that the local back end has no rules for, against fixed replies.
class FightReports : public FCampaignFixture {
protected:
    // Needs at least one reward; one of another type fails the check without being read.
    static void ExpectPaid(const UMatchResultsMenuData& Results, EGameModeType Mode) {
        EXPECT_EQ(Results.mode, Mode);
        const auto* Card = Cast<UPlayerXPCardData>(Results.rewards.at(0));
        EXPECT_TRUE(Card && Card->Amount == 7);
    }
};

}  // namespace

TEST_F(FightReports, AChallengeStartsFromAFlawedReplyAndPays) {
    UOnlineGameDataManagerPrivateImp& Data = *GameData().m_PrivateImp;
    // The challenge finds its battles through the template whose key it names, and that template
    // borrows the campaign's list.
    Data.Challenges = {{.id = "Run", .server_data = {.challenge_template_unique_key = "Trial"}}};
    Data.ChallengeTemplates = {{.uniqueKey = "Trial", .BattleList = Data.CampaignModeData.Campaigns[0].BattleList}};
    // The progression holds one empty entry, enough for the first difficulty to be there to start.
    WillReply("get_active_challenge_progression_datas", R"({'challengeProgressionDatas': [
        {'challengeID': 'Run', 'challengeTemplateID': 'Trial', 'perDifficultyProgressionDatas': [{}]}]})");

    WillReply("start_challenge_battle", Fight);
    EXPECT_EQ(Ask<FString>([](auto Done) { Service().StartChallengeBattle("Run", EDifficulty::Normal, Done); }),
              "Moonwell_GAME");
    // The unknown modifier is dropped and does not come through as an empty entry.
    EXPECT_THAT(UPersistentGameData::Get().FightModifiers, IsEmpty());
    EXPECT_THAT(UPersistentGameData::Get().CurrentAICharDefinitions, IsEmpty()) << "the reply lacks that list";

    WillReply("complete_challenge_battle", Receipt);
    Service().CompleteChallengeBattle({.bPlayerWon = true});
    ExpectPaid(*AwaitResults(), EGameModeType::Challenge);
}

TEST_F(FightReports, AResourceMissionPays) {
    WillReply("start_resource_mission_battle", Fight);
    Ask<FString>([](auto Done) { Service().StartResourceMissionBattle({}, {}, "Coins", Battle(1), Done); });
    WillReply("complete_resource_mission_battle", Receipt);
    Service().CompleteResourceMissionBattle({.bPlayerWon = true});
    ExpectPaid(*AwaitResults(), EGameModeType::Resource);
}

TEST_F(FightReports, AnArenaFightShowsTheRatingWon) {
    // Sets the rating before the fight; the reply then carries the new one, and the results must
    // show both, 100 and 130.
    Service().GetArenaManager()->m_seasonParticpant.data.arenaRating = 100;
    WillReply("start_arena_battle", Fight);
    EXPECT_EQ(Ask<FString>([](auto Done) { Service().StartArenaBattle("rival", Done); }), "Moonwell_GAME");

    WillReply("complete_arena_battle", "{'participant': {'data': {'arenaRating': 130}}}");
    Service().CompleteArenaBattle({.bPlayerWon = true});
    const auto Results = AwaitResults();
    EXPECT_EQ(std::pair(Results->preMatchBattleRating, Results->postMatchBattleRating), std::pair(100, 130));
}

TEST_F(FightReports, ATutorialFightNeverShowsThePreviousFightsResults) {
    // Leaves a full set of campaign results behind, which the tutorial's must replace.
    Win(1);
    FTutorialBattleData Tutorial;
    // The second character does not exist and is left out, so each of the two lists below holds
    // one card and not two.
    for (const char* Character : {"Amarael_A", "Nobody"}) {
        Tutorial.PlayerCharacters.emplace_back().CharacterType = Character;
    }
    Service().CreateTutorialBattleData(Tutorial);

    WillReply("complete_tutorial_battle", Receipt);
    Service().CompleteTutorialBattle({.bPlayerWon = true});
    const auto Results = AwaitResults();
    ExpectPaid(*Results, EGameModeType::Tutorial);
    // Both levels must belong to this fight; the receipt alone reports no new level.
    EXPECT_EQ(Results->preMatchAccountLevel, Results->postMatchAccountLevel);
    EXPECT_THAT(Results->preMatchClientCharacters, SizeIs(1));
    EXPECT_THAT(Results->postMatchClientCharacters, SizeIs(1));
}

TEST_F(FightReports, AFailedReportStillEndsInResults) {
    const std::pair<const char*, std::function<void()>> Reports[] = {
        {"arena", [] { Service().CompleteArenaBattle({}); }},
        {"challenge", [] { Service().CompleteChallengeBattle({}); }},
        {"resource", [] { Service().CompleteResourceMissionBattle({}); }},
        {"tutorial", [] { Service().CompleteTutorialBattle({}); }},
    };
    for (const auto& [Mode, SendReport] : Reports) {
        // The win leaves results with rewards, and the start after it sets up a team of three. The
        // failed report must then show that team but none of those rewards.
        Win(1);
        ASSERT_TRUE(Start(1));
        // Only the beginning of a path, so that one fault serves the four different reports.
        Backend.InjectFault({.Path = "/ssc/invoke/complete_", .Status = 400});
        SendReport();
        const auto Results = AwaitResults();
        // Must happen before the next round, whose campaign win also sends a complete request.
        Backend.ClearFaults();
        EXPECT_THAT(Results->rewards, IsEmpty()) << Mode;
        EXPECT_THAT(Results->postMatchClientCharacters, SizeIs(3)) << Mode;
    }
}

// The back end felled the enemy but paid nothing, as the player was paid for another raid that day: the results say
// why, and the player goes back to the raid's enemies as after a paid defeat.
TEST_F(FightReports, ARaidDefeatThatPaidNothingSaysWhyAndLeadsBackToTheRaidsEnemies) {
    WillReply("end_raid_match",
              "{'enemyDefeated': true, 'rewardsNote': 'Paid for another raid.', 'rewardsReceipt': {'rewards': []}}");
    // The player's win is reported together with the damage done, but the reply decides what was
    // paid and why not.
    Service().EndRaidMatch({.bPlayerWon = true}, 100);
    const auto Results = AwaitResults();
    EXPECT_THAT(Results->rewards, IsEmpty());
    EXPECT_EQ(Results->rewardsNote, "Paid for another raid.");
    // The frontend's history, which it opens once the fight's level has closed.
    UMenuManager& Menus = *Game().GetMenuMgr();
    // Pretends to be in the frontend to reach its history, and keeps the old value to put back
    // afterwards.
    const bool bInFrontend = std::exchange(Menus.bInFrontend, true);
    EXPECT_EQ(Menus.GetPrevMenuHistory().menuType, EMenuType::EMT_LeagueRaidManagementMenu);
    Menus.bInFrontend = bInFrontend;

    // A note that stayed behind would show here, as a campaign win brings none.
    EXPECT_EQ(Win(1)->rewardsNote, "") << "the next fight's results";
}

TEST_F(FightReports, ARaidStartForgetsThePreviousResults) {
    Win(1);
    // Even a start that fails must clear the old results.
    EXPECT_FALSE(Await<FString>([](auto Done) { Service().StartRaidMatch(Done); })) << "the leagues are not there yet";
    int32 Answers = 0;
    Service().GetMatchResultsData([&](bool, UMatchResultsMenuData*) { ++Answers; });
    // Gives a leftover result several frames in which to be delivered by mistake.
    for (int32 Frame = 0; Frame < 5; ++Frame) Engine->Step();
    EXPECT_EQ(Answers, 0) << "the campaign's results are not the raid's";

    // Withdraws the completion above, which refers to a local counter and is no longer meant to be
    // answered.
    Service().GetMatchResultsData({});
    // No reply was prepared for this report, so the win shown comes from the client's own report
    // and there is nothing to pay out.
    Service().EndRaidMatch({.bPlayerWon = true}, 100);
    const auto Results = AwaitResults();
    EXPECT_TRUE(Results->bWin);
    EXPECT_THAT(Results->rewards, IsEmpty());
}
