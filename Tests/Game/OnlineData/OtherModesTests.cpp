/*
 * Checks the menus of the challenge, resource mission and arena modes, along with the pre-fight
 * menus that lead into their battles. Each test writes the game's side of a mode into the
 * service's caches and the player's side into the profile's manager for that mode, as JSON. It
 * then requests a menu, whose contents depend on both sides agreeing on ids and indices. Several
 * tests change the caches between two requests to show what opens or closes a mode.
 */
#include "Catalogue/CharacterCardData.h"
#include "DataServiceFixture.h"
#include "Profile/OnlineGameDataManager.h"
#include "Progression/ArenaManager.h"
#include "Progression/ChallengeManager.h"
#include "Progression/ResourceMissionManager.h"

namespace {

/// The tests put their own challenge, resource missions and arena season into the caches, in place of the sample
/// data's.
class OtherModes : public FOnlinePlayerFixture {
protected:
    static UOnlineGameDataManagerPrivateImp& Data() { return *GameData().m_PrivateImp; }
    // Battles of the first campaign, borrowed wherever a test needs a valid battle and its details
    // don't matter.
    static const std::vector<FBattleDefinition>& Battles() { return Data().CampaignModeData.Campaigns[0].BattleList; }

    // The class of State selects the mode, and its fields, where a test sets them, select the
    // battle.
    TObjectPtr<UPreFightMenuData> PreFight(UBasePreFightMenuCachedState* State) {
        return Ask<TObjectPtr<UPreFightMenuData>>([&](auto Done) { Service().GetPreFightMenuData(Done, State); });
    }
};

TEST_F(OtherModes, AChallengesDifficultyOpensWhenTheOneBelowIsCompleted) {
    // The result is read straight after the call, without Ask, so the callback must run before the
    // call returns. One that never came would leave bFailed false and fail the check too.
    const auto ExpectFailure = [] {
        bool bFailed = false;
        Service().GetChallengeEventMenuData(
            [&](bool bSuccess, UChallengeMenuData* Menu) { bFailed = !bSuccess && !Menu; });
        EXPECT_TRUE(bFailed);
    };
    Data().Challenges.clear();
    Data().ChallengeTemplates.clear();
    ExpectFailure();
    // Only the event that runs now is shown.
    Data().Challenges = {{.id = "Run",
                          .server_data = {.start_date = FDateTime(2000, 1, 1),
                                          .end_date = FDateTime(2100, 1, 1),
                                          .challenge_template_unique_key = "Trial"}}};
    // The event is running, but no template has the key "Trial" yet, so there is still no menu.
    ExpectFailure();

    FChallengeTemplate& Template = Data().ChallengeTemplates.emplace_back();
    Template.uniqueKey = "Trial";
    Template.BattleList = {Battles()[0], Battles()[1]};
    Data().GlobalGameData.ChallengeData.NumberOfDifficulties = 3;
    // Progress exists for the first of three difficulties only. Its battle index, 9, lies past the
    // two battles, and the menu must fall back to the last one, index 1. Completing this
    // difficulty unlocks the second; the second has no progress, so the third stays locked.
    FillFromJson(*Profile().GetChallengeManager(), QuotedJson(R"({'CachedActiveChallengeProgressionData': true,
        'ActiveChallengeProgressionDatas': [{'challengeID': 'Run', 'challengeTemplateID': 'Trial',
            'perDifficultyProgressionDatas': [{'completionCount': 2, 'currentBattleIndex': 9}]}]})"));
    const auto Menu = Ask<TObjectPtr<UChallengeMenuData>>([](auto Done) { Service().GetChallengeEventMenuData(Done); });

    using enum EChallengeDifficultyProgressionState;
    ASSERT_EQ(Menu->DifficultyData.size(), 3u);
    EXPECT_EQ(Menu->DifficultyData[0]->ProgressionState, Completed);
    EXPECT_EQ(Menu->DifficultyData[0]->NumBattlesCompleted, 2);
    EXPECT_EQ(Menu->DifficultyData[0]->BattleName, Battles()[1].BattleName);
    EXPECT_EQ(Menu->DifficultyData[1]->ProgressionState, Unlocked);
    EXPECT_EQ(Menu->DifficultyData[2]->ProgressionState, Locked);
}

TEST_F(OtherModes, AResourceBattleCanBeSimulatedOnceItsOwnBitIsSet) {
    auto& Missions = Data().ResourceMissionsData.ResourceMissionDatas;
    // Battles 4 and 5 are made identical, so that only the progress bit can tell them apart.
    Missions[2].BattleList[4] = Missions[2].BattleList[5] = Battles()[0];
    // 32 is 1 << 5, so of mission 2 only battle 5 is marked completed.
    FillFromJson(*Profile().GetResourceMissionManager(), QuotedJson(R"({'CachedProgressionData': true,
        'ResourceMissionsProgressionData': {'resourceMissionProgressionDatas': [{}, {}, {'completedBitField': 32}]}})"));

    // Battle 200 and mission 7 are out of range. The menu must still arrive with the player's
    // three characters, but with no opponents and no simulation.
    const struct {
        uint8 Mission, Battle;
        bool bFound, bUnlocked;
    } Cases[] = {{2, 5, true, true}, {2, 4, true, false}, {2, 200, false, false}, {7, 5, false, false}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(fmt::format("mission {}, battle {}", Case.Mission, Case.Battle));
        auto* State = NewObject<UPreFightMenuCachedState_Resource>();
        State->dayOfTheWeek = Case.Mission;
        State->difficulty = Case.Battle;
        const auto Menu = PreFight(State);
        EXPECT_EQ(!Menu->OpponentCharacterData.empty(), Case.bFound);
        EXPECT_EQ(Menu->BattleIsUnlockedForSimulation, Case.bUnlocked);
        EXPECT_EQ(Menu->PlayerCharacterData.size(), 3u);
    }
}

TEST_F(OtherModes, TheArenaOffersOpponentsOnlyDuringASeason) {
    Data().ArenaSeasons.clear();
    // The opponents are in place before any season exists, so an empty list in the first menu is
    // due to the missing season alone.
    FillFromJson(*Profile().GetArenaManager(), QuotedJson(R"({'m_currentOpponents': [{'AccountID': 'nobody'},
        {'AccountID': 'rival', 'Characters': [{'ID': 'Morvath_A', 'level': 1, 'starRating': 1}]}]})"));
    const auto Closed = PreFight(NewObject<UPreFightMenuCachedState_Arena>());
    EXPECT_EQ(Closed->EnergyCost, 0);
    EXPECT_TRUE(Closed->ArenaOpponentData.empty());
    EXPECT_TRUE(Closed->PlayerCharacterData.at(0)->ArenaPips);

    Data().ArenaSeasons.emplace_back().server_data.end_date = FDateTime::MaxValue();
    const auto Open = PreFight(NewObject<UPreFightMenuCachedState_Arena>());
    EXPECT_EQ(Open->EnergyCost, 1);
    // An opponent without characters still counts as one of the two, while the first opponent card
    // comes from "rival", the one who has some.
    EXPECT_EQ(Open->ArenaOpponentData.size(), 2u);
    EXPECT_EQ(Open->OpponentCharacterData.at(0)->Name, "Morvath_A");

    // "RIVAL" must find "rival", since account ids match whatever their case; an id that is not
    // among the current opponents yields no opponent data.
    for (const auto& [Id, bOnOffer] : {std::pair{"RIVAL", true}, {"stranger", false}}) {
        const FString AccountId = Id;
        const auto Menu =
            Ask<FMPPreFightMenuData>([&](auto Done) { Service().GetMPPreFightMenuData(Done, AccountId); });
        EXPECT_EQ(Menu.OpponentData != nullptr, bOnOffer) << AccountId;
    }
}

TEST_F(OtherModes, OnlyTodaysResourceEventIsOpenAndItsMissionsOpenOneAfterAnother) {
    const uint8 Today = Service().GetResourceMissionWeekday();
    // Gives today's entry the completed bits and two retries, and leaves the other six days empty.
    // The retries come back as NumPlaysAvailable.
    const auto Fill = [&](int32 Bits) {
        std::vector<FString> Days(7, "{}");
        Days[Today] = fmt::format("{{'completedBitField': {}, 'numRetries': 2}}", Bits);
        FillFromJson(*Profile().GetResourceMissionManager(),
                     QuotedJson(fmt::format("{{'CachedProgressionData': true, 'ResourceMissionsProgressionData': "
                                            "{{'resourceMissionProgressionDatas': [{}]}}}}",
                                            fmt::join(Days, ", "))));
    };
    const auto Menu = [this] {
        return Ask<TObjectPtr<UResourceMissionsMenuDataObj>>(
            [](auto Done) { Service().GetResourceMissionsMenuData(Done); });
    };
    Fill(5);
    // The list is copied because the menu that Menu() returns is a temporary, gone at the end of
    // this statement.
    const auto Events = Menu()->DailyEventList;
    ASSERT_EQ(Events.size(), 7u);
    for (uint8 Day = 0; Day < 7; ++Day) {
        SCOPED_TRACE(Day);
        EXPECT_FALSE(Events[Day]->EventTitle.IsEmpty());
        EXPECT_EQ(Events[Day]->State == EResourceEventState::Unlocked, Day == Today);
        EXPECT_EQ(Events[Day]->MissionData.size(), Day == Today ? 8u : 0u);
    }
    const auto& Missions = Events[Today]->MissionData;
    EXPECT_EQ(Events[Today]->NumPlaysAvailable, 2);
    std::string States;
    // 5 sets bits 0 and 2. Mission 0 needs no bit, and each later one needs the bit of the mission
    // before it: 1 and 3 open, while 2 stays locked although its own bit is set.
    for (const auto& Mission : Missions) States += Mission->State == EResourceMissionState::Unlocked ? 'U' : 'L';
    EXPECT_EQ(States, "UULULLLL") << "bits 0 and 2 open the missions above them";
    EXPECT_FALSE(Missions[0]->RewardsData.empty());
    EXPECT_EQ(Missions[7]->BattleData.BattleName,
              Data().ResourceMissionsData.ResourceMissionDatas[Today].BattleList[7].BattleName);

    // A configured count of 9 is capped at the seven days there are, and 0 gives an empty list.
    for (const auto& [Count, Listed] : {std::pair{9, 7u}, {0, 0u}}) {
        Data().ResourceMissionsData.NumberOfMissions = Count;
        EXPECT_EQ(Menu()->DailyEventList.size(), Listed) << Count;
    }
}

}  // namespace
