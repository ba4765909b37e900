/*
 * Checks the menu data that the data service builds for operations and for daily and achievement
 * objectives. Each test first arranges the player's progress as JSON, the service's cached game
 * data or both, and then requests a menu. The service answers through a callback, which Ask turns
 * into a return value that the test compares field by field. Because a menu reflects the state at
 * the time of the request, the set-up must come first.
 */
#include "App/ServerTime.h"
#include "Catalogue/CharacterCardData.h"
#include "DataServiceFixture.h"
#include "OnlineData/CollectionMenuData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Store/Price.h"

namespace {

/// Against the sample data: four operations from 15 minutes to 8 hours, twenty upgrades, eleven daily missions of
/// which ten are offered, and six achievements.
class MissionsAndObjectives : public FOnlinePlayerFixture {
protected:
    // Direct access to the cached game data, which tests edit in place to create cases that the
    // sample data lacks.
    static UOnlineGameDataManagerPrivateImp& Data() { return *GameData().m_PrivateImp; }

    TObjectPtr<URemoteMissionsMenuData> Operations() {
        return Ask<TObjectPtr<URemoteMissionsMenuData>>([](auto Done) { Service().GetRemoteMissionsMenuData(Done); });
    }
    TObjectPtr<UObjectivesMenuData> Objectives() {
        return Ask<TObjectPtr<UObjectivesMenuData>>([](auto Done) { Service().GetObjectivesMenuData(Done); });
    }
    // Fills all three team sets with Amarael_A and Pirouel_A alone, so that Tarnex_A is on no team
    // and can be sent on an operation.
    void FreeTarnex() {
        SetProgress(R"({'teamSets': {'Singleplayer': ['Pirouel_A'], 'Multiplayer': ['Amarael_A', 'Pirouel_A'],
                        'LeagueRaid': ['Amarael_A', 'Pirouel_A']}})");
    }
};

// The level shown never drops below 0, so -1 reads as 0. At 20, with no upgrade left, the menu
// still shows the last one: price 10000 and a step of 0.01, the same as at 19.
TEST_F(MissionsAndObjectives, TheOperationsMenuShowsEachSlotAndTheNextUpgrade) {
    const struct {
        const char* Level;
        int32 Shown, NextPrice;
    } Cases[] = {{"0", 0, 500}, {"-1", 0, 500}, {"19", 19, 10000}, {"20", 20, 10000}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Level);
        // Doubled braces are fmt's escape for single ones. The level goes in unquoted and is thus
        // a JSON number; the two empty slots must read as Unassigned.
        SetProgress(
            fmt::format("{{'remoteMissionData': {{'UpgradeLevel': {}, 'MissionSlots': [{{}}, {{}}, {{'Locked': "
                        "true}}]}}}}",
                        Case.Level));
        const TObjectPtr<URemoteMissionsMenuData> Menu = Operations();
        EXPECT_EQ(Menu->CurrentUpgradeLevel, Case.Shown);
        ASSERT_EQ(Menu->CurrentUpgradeBonuses.size(), 5u);
        ASSERT_TRUE(Menu->NextUpgradePrice);
        EXPECT_EQ(Cast<UCurrencyPrice>(Menu->NextUpgradePrice)->Amount, Case.NextPrice);
        EXPECT_FLOAT_EQ(Menu->NextUpgradeBonus - Menu->CurrentUpgradeBonus,
                        Case.Shown >= 19 ? 0.01f : 0.1f);  // the twentieth raises the gem chance
        ASSERT_EQ(Menu->RemoteMissionEntries.size(), 3u);
        EXPECT_EQ(Menu->RemoteMissionEntries[0]->State, ERemoteMissionState::Unassigned);
        EXPECT_EQ(Menu->RemoteMissionEntries[2]->State, ERemoteMissionState::Locked);
    }
}

TEST_F(MissionsAndObjectives, AFreeCharacterIsOfferedTheOperationsItsThreatAllowsShortestFirst) {
    EXPECT_TRUE(Ask<TObjectPtr<URemoteMissionsCharacterSelectMenuData>>([](auto Done) {
                    Service().GetRemoteMissionsCharacterSelectMenuData(Done);
                })->CharacterData.empty())
        << "every character is on a team";
    FreeTarnex();
    const auto Select = Ask<TObjectPtr<URemoteMissionsCharacterSelectMenuData>>(
        [](auto Done) { Service().GetRemoteMissionsCharacterSelectMenuData(Done); });
    ASSERT_EQ(Select->CharacterData.size(), 1u);
    EXPECT_EQ(Cast<UCharacterCardData>(Select->CharacterData[0])->CardType, ECharacterCardType::REMOTE_MISSION);

    // The cached order is reversed, yet the slots must still come shortest first, so the service
    // has to sort them itself. At 1500, three of the four operations are offered.
    std::reverse(Data().RemoteMissions.begin(), Data().RemoteMissions.end());
    const auto Missions = Ask<TObjectPtr<URemoteMissionsMissionSelectMenuData>>(
        [](auto Done) { Service().GetRemoteMissionsMissionSelectMenuData(Done, "Tarnex_A", 1500); });
    std::vector<FString> Keys;
    for (const auto& Slot : Missions->RemoteMissionSlots) Keys.push_back(Slot->MissionInfo.uniqueKey);
    EXPECT_THAT(Keys, testing::ElementsAre("Patrol", "Escort", "Recon"));
    EXPECT_EQ(Missions->RemoteMissionSlots[1]->TotalDuration, FTimespan::FromMinutes(60));
}

TEST_F(MissionsAndObjectives, TheObjectivesListOfferedMissionsAndAchievementsWithTheirTiers) {
    // This achievement is enabled but has no tiers; the menu must skip it and still list six.
    Data().GlobalGameData.AchievementData.AchievementArr.push_back(
        {.Achievement = EAchievement::BuyChest, .Enabled = true});
    SetProgress(
        "{'achievements': [{'Achievement': 'OwnCharacters', 'Count': 3, 'TimesCompleted': 0}, "
        "{'Achievement': 'CompleteArenaBattle', 'Count': 30, 'TimesCompleted': 2}]}");
    const TObjectPtr<UObjectivesMenuData> Menu = Objectives();

    EXPECT_EQ(Menu->DailyObjectivesData.size(), 9u)
        << "neither the console game nor, while Heroic is locked, the heroic battles are offered";
    EXPECT_EQ(Menu->NumNewDailyObjectives, 1);
    const FObjectiveData& Login = Menu->DailyObjectivesData.at(0)->completionData;
    EXPECT_EQ(Login.name, "Login");
    EXPECT_EQ(Login.state, EObjectiveState::Complete);
    EXPECT_EQ(Login.RewardsData.size(), 2u);
    EXPECT_GT(Menu->DailyObjectivesExpiration, GetOrvexServerTime());

    EXPECT_TRUE(Menu->LeagueObjectivesData.empty()) << "in no league";
    EXPECT_EQ(Menu->LeagueObjectivesExpiration, FDateTime());

    // The pointers lead into entries that Menu keeps alive. Keying by name means that the count of
    // six is one of distinct achievements.
    std::map<FString, const FObjectiveData*> Achievements;
    for (const auto& Entry : Menu->AchievementData) Achievements[Entry->completionData.name] = &Entry->completionData;
    EXPECT_EQ(Achievements.size(), 6u) << "one without tiers is left out";
    EXPECT_EQ(Achievements.at("OwnCharacters")->state, EObjectiveState::Complete);
    // Two completions use up this achievement's tiers, so it stays Claimed at the last target, 25,
    // although the count is 30. Only OwnCharacters, complete but not yet claimed, counts as new.
    EXPECT_EQ(Achievements.at("CompleteArenaBattle")->state, EObjectiveState::Claimed);
    EXPECT_EQ(Achievements.at("CompleteArenaBattle")->numRequired, 25) << "the last tier's target";
    EXPECT_EQ(Menu->NumNewAchievements, 1);
}

}  // namespace
