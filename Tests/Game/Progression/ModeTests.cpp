/*
 * Starts and completes battles of the challenge, resource mission and arena modes against the back
 * end, and checks what the managers cache in between. A start goes through the mode's manager,
 * answers with a map and fills the persistent game data that the next fight reads; a completion
 * then reports the battle remembered from that start, so the order matters. Refused or incomplete
 * replies are arranged before the call they are meant for. The remote mission tests only compute
 * durations from game data and the player's upgrade level.
 */
#include "App/PersistentGameData.h"
#include "ManagerFixture.h"
#include "Progression/ArenaManager.h"
#include "Progression/ChallengeManager.h"
#include "Progression/RemoteMissionManager.h"
#include "Progression/ResourceMissionManager.h"
#include "Support/Common/MissionLengthCases.h"

namespace {

class Modes : public FManagerFixture {
protected:
    /// Gives the map, or "failed".
    FString Start(const std::function<void(FOnBattleStarted)>& Call) {
        // The answer is written to a local, so the wait below must end before this returns.
        // Answers are collected in a list so that a callback run twice by then is noticed rather
        // than overwriting the first.
        std::vector<FString> Answers;
        Call([&](bool bSuccess, const FOrvexResponse*, const FString& Map) {
            Answers.push_back(bSuccess ? Map : "failed");
        });
        RunUntil([&] { return !Answers.empty(); });
        EXPECT_EQ(Answers.size(), 1u);
        return Answers[0];
    }

    // Shared by all modes: a start overwrites what the fight before it left here.
    static UPersistentGameData& NextFight() { return UPersistentGameData::Get(); }
};

TEST_F(Modes, AChallengeStartCreatesTheMissingRecordAndStaysWithinItsLists) {
    UChallengeManager& Challenges = *Profile().GetChallengeManager();
    const auto StartOn = [&](FName Challenge, EDifficulty Difficulty) {
        return Start([&](auto Done) {
            Challenges.StartChallengeBattle(Challenge, Difficulty, Game().m_CharacterLibrary, Done);
        });
    };
    const FName Running = Data().Challenges.at(0).id;
    // Refuses the read that a start makes first. The next start succeeds without clearing the
    // fault.
    Backend.InjectFault({.Path = "/ssc/invoke/get_active_challenge_progression_datas", .Status = 400});
    EXPECT_EQ(StartOn(Running, EDifficulty::Normal), "failed") << "the read is refused";
    // A refused read must not pass for an empty progression, or later starts would rely on data
    // that never came.
    EXPECT_FALSE(Challenges.CachedActiveChallengeProgressionData);

    // Counted after the refused start, so the difference of one belongs to the successful one.
    const int32 Creations = Backend.CountRequests("/ssc/invoke/create_challenge_progression_data");
    EXPECT_EQ(StartOn(Running, EDifficulty::Normal), "Sunspire_GAME");
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/create_challenge_progression_data"), Creations + 1);
    EXPECT_EQ(NextFight().GetGameModeType(), EGameModeType::Challenge);
    EXPECT_EQ(NextFight().CurrentPlayerCharDefinitions.size(), 3u);
    EXPECT_EQ(NextFight().CurrentAICharDefinitions.size(), 2u);
    EXPECT_TRUE(NextFight().FightModifiers.empty());

    // Both refusals come after a good start and must leave its cached battle alone, since the
    // completion below still reports that one.
    EXPECT_EQ(StartOn(Running, EDifficulty::Heroic), "failed") << "locked";
    EXPECT_EQ(StartOn("Other", EDifficulty::Normal), "failed");

    Challenges.CompleteChallengeBattle({.bPlayerWon = true}, {});
    Settle();
    EXPECT_EQ(Calls.GetLastArguments("complete_challenge_battle")["battleName"], FJsonValue("MorvathTrial1"));
    // The first win moves the index from 0 to 1.
    const auto& Run = Challenges.ActiveChallengeProgressionDatas.at(0).perDifficultyProgressionDatas.at(0);
    EXPECT_EQ(Run.currentBattleIndex, 1);
    // -1 stands for no battle: once reported, the cached one is forgotten.
    EXPECT_EQ(Challenges.CachedCurrentChallengeBattleInfo.BattleIndex, -1);
    // The record made by the first start serves for the whole run.
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/create_challenge_progression_data"), Creations + 1);
}

TEST_F(Modes, AResourceCompletionNamesItsStartAndNeverCachesAMissingProgression) {
    UResourceMissionManager& Missions = *Profile().GetResourceMissionManager();
    const EWeekday Today = Missions.GetCurrentDayOfWeek();
    // The list is indexed by weekday, so the enum's value doubles as the position here and in the
    // progression below.
    const FResourceMissionData& Mission = Data().ResourceMissionsData.ResourceMissionDatas.at(size_t(Today));
    const auto StartFirst = [&] {
        return Start([&](auto Done) {
            Missions.StartResourceMissionBattle(Today, EResourceMissionDifficulty::VeryEasy,
                                                Mission.ResourceMissionName, Mission.BattleList[0].BattleName,
                                                Game().m_CharacterLibrary, Done);
        });
    };
    EXPECT_EQ(StartFirst(), Mission.BattleList[0].BattleData.MapName + "_GAME");
    EXPECT_TRUE(Missions.CachedProgressionData);
    EXPECT_EQ(Missions.ResourceMissionsProgressionData.resourceMissionProgressionDatas[size_t(Today)].numRetries, 2);

    Missions.CompleteResourceMissionBattle({.bPlayerWon = true}, {});
    Settle();
    const FJsonValue Report = Calls.GetLastArguments("complete_resource_mission_battle");
    // The difficulty and the day travel as numbers, VeryEasy being 0, while the battle travels by
    // name.
    EXPECT_EQ(Report["difficulty"], FJsonValue(0));
    EXPECT_EQ(Report["dayOfTheWeek"], FJsonValue(int32(Today)));
    EXPECT_EQ(Report["battleName"], FJsonValue(Mission.BattleList[0].BattleName.ToString()));
    // With just the first battle won, the field has only its lowest bit set: 1.
    EXPECT_EQ(Missions.ResourceMissionsProgressionData.resourceMissionProgressionDatas[size_t(Today)].completedBitField,
              1u);
    EXPECT_TRUE(Missions.CachedCurrentResourceMissionBattleInfo.BattleName.IsNone());

    // A new start is needed because the completion above cleared the cached battle.
    StartFirst();
    // The reply succeeds but carries no progression. It must drop the cached flag, so that an
    // empty progression is not taken for the player's.
    WillReply("complete_resource_mission_battle", "{}");
    Missions.CompleteResourceMissionBattle({}, {});
    Settle();
    EXPECT_FALSE(Missions.CachedProgressionData);
}

TEST_F(Modes, AFailedRerollKeepsTheOpponentsAndStillCompletes) {
    UArenaManager& Arena = *Profile().GetArenaManager();
    // Put in directly with an ID that tells it apart from the opponents a reroll brings.
    Arena.m_currentOpponents.emplace_back().AccountID = "old";
    SetProgress("{'arenaOpponentsNeedRefresh': true}");
    Backend.InjectFault({.Path = "/ssc/invoke/reroll_opponents", .Status = 400});
    int32 Answers = 0;
    Arena.RefreshOpponentsIfNeeded([&] { ++Answers; });
    Settle();
    // The callback must run even after a refusal, or whoever waits for the refresh would wait for
    // good.
    EXPECT_EQ(Answers, 1);
    EXPECT_EQ(Arena.GetCurrentOpponents().at(0).AccountID, "old");

    // The same call without a fault replaces the old opponent with three new ones and clears the
    // need for a refresh.
    Arena.RerollOpponents({});
    Settle();
    ASSERT_EQ(Arena.GetCurrentOpponents().size(), 3u);
    EXPECT_FALSE(Arena.GetOpponentsNeedRefresh());

    FString Map;
    Arena.StartArenaBattle(Arena.GetCurrentOpponents().at(0).AccountID, Game().m_CharacterLibrary,
                           [&](const auto& Battle) { Map = Battle.mapName; });
    Settle();
    EXPECT_THAT(
        Map, testing::AnyOf("Sunspire_GAME", "Moonwell_GAME", "Frostpeak_GAME", "Emberforge_GAME", "Thornwood_GAME"));
    EXPECT_EQ(NextFight().GetGameModeType(), EGameModeType::Arena);
    EXPECT_EQ(NextFight().CurrentAICharDefinitions.size(), 3u);
}

TEST_F(Modes, AReplyThatFindsItsManagerGoneIsDropped) {
    // A manager of the test's own, so destroying it leaves the profile's in place.
    auto* Arena = NewObject<UArenaManager>(&Profile());
    Arena->RerollOpponents([](const FOrvexResponse&) { ADD_FAILURE(); });
    // Destroyed while its call is still unanswered. The reply arrives during Settle, and running
    // the callback then would fail the test.
    Arena->MarkDestroyed();
    Settle();
}

TEST_F(Modes, RemoteMissionUpgradesShortenMissionsWhateverTheLevelSays) {
    URemoteMissionManager& Missions = *Profile().GetRemoteMissionManager();
    // The key is written 'Scout' and looked up as "SCOUT" below, so the lookup must ignore case.
    SetGameData("{'RemoteMissions': [{'uniqueKey': 'Scout', 'DurationMinutes': 60}]}");
    auto& Upgrades = Data().GlobalGameData.RemoteMissionData.Upgrades;
    // Bonuses of another type fill the list and must not shorten anything. Only the first and last
    // entries concern speed.
    Upgrades.fill({.Type = ERemoteMissionUpgradeType::XPAmount, .Bonus = 0.5f});
    Upgrades.front() = Upgrades.back() = {.Type = ERemoteMissionUpgradeType::CompletionSpeed, .Bonus = 0.25f};

    // Bonuses add up and divide the length. Level -1 reaches no upgrade: 60. Level 2 reaches the
    // first speed bonus: 60 / 1.25 = 48. Level 999 lies past the end and takes both: 60 / 1.5 =
    // 40.
    for (const auto& [Level, Minutes] : {std::pair{-1, 60}, {2, 48}, {999, 40}}) {
        SetProgress(fmt::format("{{'remoteMissionData': {{'UpgradeLevel': {}}}}}", Level));
        EXPECT_NEAR(Missions.GetMissionDuration("SCOUT").GetTotalMinutes(), Minutes, 0.001) << Level;
    }
    // Levels count from 1: the first entry has a bonus of 0.25, yet level 0 gives none. Past the
    // end there is none either.
    EXPECT_EQ(Missions.GetUpgrade(0).Bonus, 0);
    EXPECT_EQ(Missions.GetUpgrade(21).Bonus, 0);
}

// Runs once for each shared case, with the login and helpers of Modes.
class MissionLength : public Modes, public testing::WithParamInterface<FMissionLengthCase> {};

TEST_P(MissionLength, FollowsTheBackEndsRules) {
    const FMissionLengthCase& Case = GetParam();
    SetGameData(
        fmt::format("{{'RemoteMissions': [{{'uniqueKey': 'Scout', 'DurationMinutes': {}}}]}}", Case.DurationMinutes));
    auto& Upgrades = Data().GlobalGameData.RemoteMissionData.Upgrades;
    Upgrades.fill({.Type = ERemoteMissionUpgradeType::XPAmount, .Bonus = 0.5f});
    // The case's bonuses take the first places and the level below equals their number, so exactly
    // these are reached.
    for (size_t At = 0; At < Case.SpeedBonuses.size(); ++At)
        Upgrades[At] = {.Type = ERemoteMissionUpgradeType::CompletionSpeed, .Bonus = float(Case.SpeedBonuses[At])};
    SetProgress(fmt::format("{{'remoteMissionData': {{'UpgradeLevel': {}}}}}", Case.SpeedBonuses.size()));
    // Compared in ticks, without tolerance, so a difference in rounding shows up too.
    EXPECT_EQ(Profile().GetRemoteMissionManager()->GetMissionDuration("SCOUT").GetTicks(), Case.Ticks);
}

// Test names come from the case's own name, which must therefore be unique and made of characters
// that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Cases, MissionLength, testing::ValuesIn(MissionLengthCases),
                         [](const auto& Case) { return std::string(Case.param.Name); });

}  // namespace
