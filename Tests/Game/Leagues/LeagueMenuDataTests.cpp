/*
 * Writes league records straight into the league manager's memory and checks what the menu
 * requests of the online data service make of them. The fixture logs in and joins a one-member
 * league before each test; a test then adjusts that league or joins another, and may start a raid.
 * Join comes before StartRaid and before any upgrade level is set, because it replaces the whole
 * league and empties the raid list. Requests are read synchronously, which relies on the league
 * being marked as fully synced.
 */
#include "App/ServerTime.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Core/Strings.h"
#include "Leagues/LeagueManager.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"
#include "Support/Game/OnlineGame.h"

namespace {

/// A member of a league whose records the test writes, read back through the menus' data.
class FLeagueMenuDataTest : public FOnlineGamePastTutorialsFixture {
protected:
    // Me takes the account id from the profile, so the league is built only after the login and
    // the wait for the online data.
    FLeagueMenuDataTest() {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        Join(Me("user"));
    }

    static ULeagueManager& Leagues() { return *Profile().GetLeagueManager(); }
    static UOnlineGameData& Online() { return *Game().m_OnlineGameData; }
    static const UCharacterLibrary& Characters() { return *Game().m_CharacterLibrary; }

    // The member's server data stays at its defaults, so perks and mercenary slots are empty until
    // a test fills them. The profile inside the member has no display name either, which the raid
    // log test relies on.
    static FOrvexLeagueMember Me(FString Role, FString Status = "ACTIVE") {
        return {.account_id = Profile().GetAccountId(), .role = Role, .status = Status};
    }

    static FOrvexLeagueMember Other(FString AccountId, FString Name) {
        FOrvexLeagueMember Member{.account_id = AccountId, .role = "user", .status = "ACTIVE"};
        Member.profile.data.displayName = Name;
        return Member;
    }

    /// Makes these the league's members, with no raid, and nothing left to fetch.
    static void Join(std::vector<FOrvexLeagueMember> Members) {
        // Assigning a whole new league also resets its progression: upgrade levels, coins and the
        // current raid key go back to their defaults. Tests therefore set those after joining.
        Leagues().PlayerLeague = {.Data = {.id = "L1", .name = "Ours", .tag = "OURTAG"}, .Members = std::move(Members)};
        Leagues().RaidInstances.clear();
        // This state lets the requests answer from memory at once, as Read needs.
        Leagues().SyncState = ELeagueManagerSyncState::FullySynced;
    }
    static void Join(FOrvexLeagueMember Member) { Join(std::vector{std::move(Member)}); }

    // Refers to the live league, so a value written here is what the next request sees.
    static FLeagueProgressionServerData& Progress() { return Leagues().PlayerLeague.ProgressionData.server_data; }

    /// A raid under way, as the back end would have stored it.
    static FLeagueRaidInstanceServerData& StartRaid(FString Battle, int32 Difficulty) {
        // The raid is found by this key, which has to equal the unique_key of an instance in the
        // list. The tests of missing raids break one side of that match.
        Progress().CurrentRaidInstanceKey = "R1";
        FLeagueRaidInstance Raid;
        Raid.unique_key = "R1";
        Raid.server_data = {
            .RaidTemplateKey = "TestRaidTemplate_01", .CurrentBattle = Battle, .Difficulty = Difficulty};
        // The list takes a copy of Raid, so the reference handed back is to the stored element and
        // edits through it count. It must not be used after another StartRaid, Join or clear of
        // the list.
        Leagues().RaidInstances = {Raid};
        return Leagues().RaidInstances[0].server_data;
    }

    // Builds one player record per damage figure: the first is the local player's, the following
    // ones belong to x1, x2 and so on. Each record names as many tactic characters as its index,
    // so {90, 60, 30} gives the player 90 damage with no tactics, x1 60 with one and x2 30 with
    // two. An empty list gives a fight that nobody has joined.
    static FLeagueRaidEnemyFightRecord Fight(ELeagueRaidBattleType Battle, std::vector<int32> Damage) {
        FLeagueRaidEnemyFightRecord Record{.BattleType = Battle};
        for (size_t Index = 0; Index < Damage.size(); ++Index) {
            Record.PlayerRecords.push_back(
                {.AccountID = Index == 0 ? Profile().GetAccountId() : fmt::format("x{}", Index),
                 .TotalDamageDealt = Damage[Index],
                 .TacticCharacterIDs = std::vector<FString>(Index, "Amarael_A")});
        }
        return Record;
    }

    /// The base health of a raid battle's enemy.
    static int32 BaseHealth(FName Character) { return Characters().GetCharacterBaseStats(Character).Health; }

    /// What a request that needs no call hands back, before it returns.
    template <class Data>
    static std::pair<bool, Data> Read(void (UOnlineGameData::*Request)(UOnlineGameData::TCompletion<const Data&>)) {
        // The completion captures this local by reference, so Read suits only requests that answer
        // before they return. The value is copied into it, and so outlives the reference that the
        // callback receives.
        std::optional<std::pair<bool, Data>> Result;
        (Online().*Request)(UOnlineGameData::TCompletion<const Data&>(
            [&](bool bSuccess, const Data& Value) { Result.emplace(bSuccess, Value); }));
        EXPECT_TRUE(Result.has_value()) << "answers before it returns";
        // Without an answer the expectation above has already failed, and the caller gets false
        // with default data instead of reading an empty optional.
        return Result.value_or(std::pair<bool, Data>{});
    }
};

}  // namespace

// The stored level is an index into the tuning table, while the price is that of the following
// row: level 0 gives the 3 points of row 0 and the 150 coins of row 1. At the top level there is
// no following row, so the price is 0. A level outside the table is still reported as stored, with
// zeros for the rest.
TEST_F(FLeagueMenuDataTest, UpgradeRecordsReadTheTuningAtTheStoredLevel) {
    // The sample tuning: perks 0/3, 150/6, 400/9 points; mercenaries 0/1/10, 150/2/20, 400/3/30.
    const struct {
        const char* What;
        int32 Level;
        int32 PerkPrice, PerkPoints, MercenaryPrice, Slots, PerHour;
    } Cases[] = {
        {"the first level", 0, 150, 3, 150, 1, 10},
        {"the top level has no next price", 2, 0, 9, 0, 3, 30},
        {"a negative stored level", -1, 0, 0, 0, 0, 0},
        {"a level past the table", 5, 0, 0, 0, 0, 0},
    };
    for (const auto& Case : Cases) {
        Progress().PerkUpgradeLevel = Progress().MercenaryUpgradeLevel = Case.Level;
        // Fresh structures for each case keep values of the previous level from passing for this
        // one's.
        FPerksUpgradeData Perks;
        Leagues().GetPerksUpgradeData(Perks);
        FMercenaryUpgradeData Mercenaries;
        Leagues().GetMercenaryUpgradeData(Mercenaries);
        EXPECT_EQ(std::tuple(Perks.Level, Perks.UpgradePrice->Amount, Perks.PerkPointsTotal),
                  std::tuple(Case.Level, Case.PerkPrice, Case.PerkPoints))
            << Case.What;
        EXPECT_EQ(Perks.UpgradePrice->CurrencyType, ECurrencyType::LeagueCurrency);
        // One hourly amount is present even for a level outside the table, where it is 0; the
        // check has to stop the test here because element 0 is read next.
        ASSERT_EQ(Mercenaries.CurrencyPerHour.size(), 1u);
        EXPECT_EQ(std::tuple(Mercenaries.UpgradePrice->Amount, Mercenaries.MercenarySlotCount,
                             Mercenaries.CurrencyPerHour[0]->Amount),
                  std::tuple(Case.MercenaryPrice, Case.Slots, Case.PerHour))
            << Case.What;
    }

    // Perk level, armory level and coins all differ, so a mix-up between the fields would show.
    Progress().PerkUpgradeLevel = 1;
    Progress().ArmoryUpgradeLevel = 2;
    Progress().LeagueCoins = 275;
    const auto [bRead, Data] = Read(&UOnlineGameData::GetLeagueUpgradesMenuData);
    EXPECT_TRUE(bRead);
    EXPECT_EQ(std::tuple(Data.LeagueCoins, Data.PerkLevel, Data.ArmoryLevel), std::tuple(275, 1, 2));
    ASSERT_EQ(Data.PerkUpgradeList.size(), 3u);
    ASSERT_EQ(Data.ArmoryUpgradeList.size(), 3u);
    ASSERT_EQ(Data.MercenaryUpgradeList.size(), 3u);
    // The lists count levels from 1 and give each level its own price. Index 2 is thus level 3
    // with 400 and 9, where the single-level query above pairs a level's points with the price of
    // the next.
    EXPECT_EQ(std::tuple(Data.PerkUpgradeList[2]->Level, Data.PerkUpgradeList[2]->UpgradePrice->Amount,
                         Data.PerkUpgradeList[2]->PerkPointsTotal),
              std::tuple(3, 400, 9));
    EXPECT_EQ(Data.MercenaryUpgradeList[1]->MercenarySlotCount, 2);
    // The stock is read by position, so the order of the items is checked along with their counts.
    const auto& Stock = Data.ArmoryUpgradeList[1]->ItemsCountMap;
    ASSERT_EQ(Stock.size(), 2u);
    EXPECT_EQ(std::tuple(Stock[0].first->Name, Stock[0].second, Stock[1].first->Name, Stock[1].second),
              std::tuple(FName("veyric_icon"), 2, FName("auridan_icon"), 3));

    Leagues().GlobalData.ArmoryUpgrades.clear();
    // The list starts with one entry to show that the method clears what it is given before
    // filling it.
    std::vector<std::shared_ptr<FArmoryUpgradeData>> Armory{std::make_shared<FArmoryUpgradeData>()};
    Leagues().GetArmoryUpgradeLevels(Armory);
    EXPECT_TRUE(Armory.empty()) << "an empty table lists no levels";
}

// Available points are the level's total less the points used, never below 0. With 4 used, level 1
// leaves 6 - 4 = 2, while level 0 has only 3 and gives 0. Levels outside the table have a total of
// 0.
TEST_F(FLeagueMenuDataTest, PerksMenuDataCountsThePointsLeftAtTheLeaguesLevel) {
    // The perk that is in no tree still counts as spent, which makes the used points 2 + 2 = 4.
    Leagues().PlayerLeague.Members[0].server_data.PerkUpgradeRecords = {{"LeagueSharpness", 2}, {"Nonsense", 2}};
    const struct {
        int32 Level;
        int32 Available;
    } Cases[] = {{0, 0}, {1, 2}, {-1, 0}, {3, 0}};
    for (const auto& Case : Cases) {
        Progress().PerkUpgradeLevel = Case.Level;
        const auto [bRead, Data] = Read(&UOnlineGameData::GetPerksMenuData);
        EXPECT_TRUE(bRead);
        EXPECT_EQ(std::tuple(Data.UsedPoints, Data.AvailablePoints), std::tuple(4, Case.Available))
            << "level " << Case.Level;
        EXPECT_EQ(Data.PerkTrees.size(), 3u);
        EXPECT_EQ(Data.CurrentUserRank, ELeagueRank::ELR_Member);
    }
}

// The health left is 1 minus the summed damage of all players over the base health, held at 0. A
// quarter plus a half leaves 0.25, and damage of 120 percent leaves 0 instead of a negative share.
TEST_F(FLeagueMenuDataTest, RaidEnemyHealthIsWhatTheLeagueLeftOfItsBaseHealth) {
    const int32 Health = BaseHealth("Morvath_A");
    // With a base health of 0 the shares below would mean nothing.
    ASSERT_GT(Health, 0);
    const struct {
        const char* What;
        std::vector<int32> Damage;
        float HealthPercent;
    } Cases[] = {
        {"untouched", {}, 1.0f},
        {"a quarter left", {Health / 4, Health / 2}, 0.25f},
        {"more damage than health", {Health + Health / 5}, 0.0f},
    };
    for (const auto& Case : Cases) {
        StartRaid("RaidSubBoss_01", 1).FightRecords = {Fight(ELeagueRaidBattleType::RaidSubBoss_01, Case.Damage)};
        std::shared_ptr<FLeagueRaidEnemyData> Enemy;
        Leagues().GetRaidEnemyData(Characters(), Enemy);
        ASSERT_NE(Enemy, nullptr);
        // Health / 4 and Health / 2 round down, so the share left may lie slightly above a
        // quarter.
        EXPECT_NEAR(Enemy->HealthPercent, Case.HealthPercent, 0.001f) << Case.What;
        EXPECT_EQ(Enemy->LogEntries.size(), Case.Damage.size()) << Case.What;
    }

    // The raid has to be started again after this, since Join clears it. Of the three who fight,
    // x1 is a member with a name, while x2 is not in the league at all.
    Join({Me("officer"), Other("x1", "Ysolde")});
    StartRaid("RaidSubBoss_01", 2).FightRecords = {Fight(ELeagueRaidBattleType::RaidSubBoss_01, {90, 60, 30})};
    const auto [bRead, Log] = Read(&UOnlineGameData::GetLeagueRaidLogMenuData);
    EXPECT_TRUE(bRead);
    EXPECT_EQ(Log.CurrentUserRank, ELeagueRank::ELR_Officer);
    const FLeagueRaidEnemyData& Enemy = *Log.EnemyData;
    EXPECT_EQ(Enemy.AIData.AICharacterID, FName("Morvath_A"));
    ASSERT_EQ(Enemy.LogEntries.size(), 3u);
    std::vector<std::tuple<FString, int32, int32, int32>> Entries;
    for (const auto& Entry : Enemy.LogEntries)
        Entries.emplace_back(Entry->ProfileName, Entry->Rank, Entry->Damage, Entry->TacticsApplied);
    // Ranks count from 1, in records written here from the highest damage to the lowest. The last
    // figure is the number of tactic characters in each player's record.
    EXPECT_EQ(Entries, (std::vector<std::tuple<FString, int32, int32, int32>>{
                           {"", 1, 90, 0}, {"Ysolde", 2, 60, 1}, {"", 3, 30, 2}}))
        << "the player has no display name here; a former member none either";
}

// Each broken record has to give the same harmless result: an enemy object that exists but names
// no character, has no log, stands at the first difficulty and still lists one reward item.
TEST_F(FLeagueMenuDataTest, RaidRecordsThatNameNoEnemyGiveAnEmptyOne) {
    const struct {
        const char* What;
        // A function, so that each state is set up just before it is read; the cases share one
        // league, and building them all beforehand would leave only the last.
        std::function<void()> Arrange;
    } Cases[] = {
        {"no raid under way", [] { Progress().CurrentRaidInstanceKey.clear(); }},
        {"a key of no known instance",
         [] {
             // StartRaid sets the key first; clearing the list afterwards leaves a key that
             // matches nothing.
             StartRaid("RaidSubBoss_01", 0);
             Leagues().RaidInstances.clear();
         }},
        {"an unknown template", [] { StartRaid("RaidSubBoss_01", 0).RaidTemplateKey = "Elsewhere"; }},
        {"a battle of no name", [] { StartRaid("Nonsense", 0); }},
        {"no battle yet", [] { StartRaid("", 0); }},
        {"a difficulty past the three", [] { StartRaid("RaidSubBoss_01", 3); }},
        {"a negative difficulty", [] { StartRaid("RaidSubBoss_01", -1); }},
    };
    for (const auto& Case : Cases) {
        Case.Arrange();
        const auto [bRead, Raid] = Read(&UOnlineGameData::GetLeagueRaidMenuData);
        ASSERT_NE(Raid.EnemyData, nullptr) << Case.What;
        EXPECT_TRUE(Raid.EnemyData->AIData.AICharacterID.IsNone()) << Case.What;
        EXPECT_TRUE(Raid.EnemyData->LogEntries.empty()) << Case.What;
        // Stored difficulties of 3 and -1 fall back to the first one and are not cast to an enum
        // value that does not exist.
        EXPECT_EQ(Raid.Difficulty, ERaidDifficulty::Difficulty1) << Case.What;
        EXPECT_EQ(Raid.EnemyData->RewardItems.size(), 1u) << Case.What;
    }

    // Stored difficulties count from 0, so 2 is Difficulty3.
    StartRaid("RaidFinalBoss", 2);
    const auto [bRead, Raid] = Read(&UOnlineGameData::GetLeagueRaidMenuData);
    EXPECT_EQ(Raid.Difficulty, ERaidDifficulty::Difficulty3);
    EXPECT_EQ(Raid.EnemyData->AIData.AICharacterID, FName("Zelkor_A"));
    EXPECT_EQ(Raid.EnemyData->EnemyType, ERaidEnemyType::ERET_SubBoss) << "the raid menu calls every enemy so";
    EXPECT_FLOAT_EQ(Raid.EnemyData->HealthPercent, 1.0f) << "no fight record: nobody has hurt it";
    EXPECT_EQ(Raid.Team.TeamType, ETeamType::LeagueRaid);
    EXPECT_EQ(Raid.Team.TeamMembers, Profile().GetTeam(ETeamType::LeagueRaid));
    EXPECT_EQ(*Raid.RaidValue, 1467310895);
}

// The lists are indexed by difficulty, then by battle, with the final boss last. Only the list of
// the raid's own difficulty shows damage; the other two describe the same enemies at full health.
TEST_F(FLeagueMenuDataTest, TheManagementListsChargeOnlyTheRaidUnderWay) {
    FLeagueRaidInstanceServerData& Raid = StartRaid("RaidSubBoss_02", 1);
    // The first enemy takes its whole base health and falls, the second takes half. The raid's
    // current battle is the second one.
    Raid.FightRecords = {Fight(ELeagueRaidBattleType::RaidSubBoss_01, {BaseHealth("Morvath_A")}),
                         Fight(ELeagueRaidBattleType::RaidSubBoss_02, {BaseHealth("Drummok_A") / 2})};
    // Both tactics belong to the second record, that of the current battle.
    Raid.FightRecords[1].TacticRecords = {{"FlankingTactic", 2}, {"NoSuchTactic", 1}};
    const auto [bRead, Data] = Read(&UOnlineGameData::GetLeagueRaidManagementMenuData);
    EXPECT_TRUE(bRead);
    EXPECT_TRUE(Data.IsRaidActive);
    EXPECT_EQ(Data.CurrentDifficulty, ERaidDifficulty::Difficulty2);
    ASSERT_EQ(Data.EnemyLists.size(), 3u);
    for (const auto& List : Data.EnemyLists) {
        ASSERT_EQ(List.size(), 5u);
        EXPECT_EQ(List[0]->EnemyType, ERaidEnemyType::ERET_SubBoss);
        EXPECT_EQ(List[4]->EnemyType, ERaidEnemyType::ERET_Boss);
        EXPECT_EQ(List[4]->BattleSelection, ELeagueRaidBattleType::RaidFinalBoss);
    }
    // The same enemy has a higher level at the third difficulty than at the first.
    EXPECT_LT(Data.EnemyLists[0][0]->AIData.CharacterLevel, Data.EnemyLists[2][0]->AIData.CharacterLevel);

    const auto Health = [&](int32 Difficulty, int32 Battle) {
        return Data.EnemyLists[size_t(Difficulty)][size_t(Battle)]->HealthPercent;
    };
    EXPECT_FLOAT_EQ(Health(1, 0), 0.0f) << "the fallen first enemy";
    // Half of an odd health rounds down, hence the tolerance.
    EXPECT_NEAR(Health(1, 1), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(Health(1, 2), 1.0f);
    EXPECT_FLOAT_EQ(Health(0, 1), 1.0f) << "another difficulty is not being fought";
    EXPECT_FLOAT_EQ(Health(2, 0), 1.0f);

    const auto& Tactics = Data.EnemyLists[1][1]->Tactics;
    ASSERT_EQ(Tactics.size(), 1u) << "an unknown tactic is skipped";
    // The record holds only a tactic's name and a number: the number comes back as the level, and
    // the character type is looked up from the name.
    EXPECT_EQ(std::tuple(Tactics[0]->ActivationCharacterType, Tactics[0]->State, Tactics[0]->Level),
              std::tuple(FString("Amarael_A"), ETacticState::NewlyActivated, 2));
    EXPECT_TRUE(Data.EnemyLists[1][2]->Tactics.empty()) << "tactics are the current battle's";
    EXPECT_TRUE(Data.EnemyLists[0][1]->Tactics.empty());
}

TEST_F(FLeagueMenuDataTest, MercenaryCardsShowWhoLendsThemAndInWhichSlot) {
    // Only the fighters that the player has unlocked are theirs to lend.
    std::vector<FCharacterRecord> Records = Profile().GetCharacterRecords();
    // Erasing keeps the order of the remaining records, so an index into Records also serves as an
    // index into the menu's collection further down.
    std::erase_if(Records, [&](const FCharacterRecord& Record) {
        return !Characters().GetCharacterCardData(Record.ID, &Profile())->IsOwned();
    });
    // The player lends the first two and the other member the third.
    ASSERT_GE(Records.size(), 3u);
    const auto TypeOf = [&](size_t Index) {
        return Characters().GetCharacterCardData(Records[Index].ID, &Profile())->BaseCharacterName.ToString();
    };
    FOrvexLeagueMember Mine = Me("user");
    // The position in this list is the slot number. The two are swapped on purpose: slot 0 lends
    // the second fighter and slot 1 the first, so a slot number cannot be confused with a place in
    // the collection.
    Mine.server_data.MercenarySlots = {{TypeOf(1)}, {TypeOf(0)}};
    // An id that differs from the player's only in case is somebody else's.
    FOrvexLeagueMember LookAlike = Other(ToUpper(Profile().GetAccountId()), "Marn");
    // The lent card is made from the lender's own collection, so the character has to be in it.
    // The first slot names a character that is not.
    LookAlike.profile.server_data.collection.characterArr = {Records[2]};
    LookAlike.server_data.MercenarySlots = {{"NoSuchCharacter"}, {TypeOf(2)}};
    Join({Mine, LookAlike});
    // Set after Join, which would have reset it to 0. Level 1 of the sample tuning allows two
    // slots.
    Progress().MercenaryUpgradeLevel = 1;

    const auto [bRead, Data] = Read(&UOnlineGameData::GetMercMenuData);
    EXPECT_TRUE(bRead);
    EXPECT_EQ(std::tuple(Data.UpgradeData->Level, Data.UpgradeData->MercenarySlotCount), std::tuple(1, 2));
    ASSERT_EQ(Data.CharacterCollection.size(), Records.size());
    std::vector<int32> Slots;
    for (const UCharacterCardData* Card : Data.CharacterCollection) {
        const FMercenaryCardInfo& Info = *Card->MercenaryInfo;
        Slots.push_back(Info.CurrentMercSlot);
        EXPECT_EQ(Card->CardType, ECharacterCardType::MERCENARY_INTERNAL);
        // Hiring costs twice the card's threat value: a threat of 100 would cost 200.
        EXPECT_EQ(std::tuple(Info.HirePrice->Amount, Info.RemainingHires, Info.Earned, Info.Hired),
                  std::tuple(2 * Card->ThreatValue, 2, 0, 0));
    }
    // Fighters in no slot report INDEX_NONE.
    std::vector<int32> Expected(Records.size(), INDEX_NONE);
    Expected[0] = 1;
    Expected[1] = 0;
    EXPECT_EQ(Slots, Expected);

    ASSERT_EQ(Data.LeagueMercenaries.size(), 1u) << "a slot whose character has no card adds nothing";
    const UCharacterCardData& Lent = *Data.LeagueMercenaries[0];
    EXPECT_EQ(Lent.CardType, ECharacterCardType::MERCENARY_EXTERNAL);
    // The card keeps its slot number 1 although slot 0 gave no card, so skipped slots do not shift
    // the later ones.
    EXPECT_EQ(std::tuple(Lent.MercenaryInfo->OwnerDisplayName, Lent.MercenaryInfo->CurrentMercSlot,
                         Lent.MercenaryInfo->HirePrice->Amount),
              std::tuple(FString("Marn"), 1, 2 * Lent.ThreatValue));
}

TEST_F(FLeagueMenuDataTest, TheShellMenusReadTheLeagueAsItStands) {
    const auto [bHub, Hub] = Read(&UOnlineGameData::GetLeagueHubMenuData);
    EXPECT_TRUE(bHub) << "nothing to fetch";
    // The public ID shown to players is the league's tag, not its record id L1.
    EXPECT_EQ(Hub.PublicData->ID, "OURTAG");
    EXPECT_FALSE(Hub.IsRaidBattleSelected);
    EXPECT_TRUE(Hub.IsRaidAvailable);
    // A key without its instance means that a raid is running whose details are unknown. The hub
    // then selects no battle, while the management menu below still calls the raid active and
    // falls back to the first difficulty.
    Progress().CurrentRaidInstanceKey = "NotFetched";
    EXPECT_FALSE(Read(&UOnlineGameData::GetLeagueHubMenuData).second.IsRaidBattleSelected);
    const auto [bManaged, Managed] = Read(&UOnlineGameData::GetLeagueRaidManagementMenuData);
    EXPECT_TRUE(Managed.IsRaidActive);
    EXPECT_EQ(Managed.CurrentDifficulty, ERaidDifficulty::Difficulty1);
    StartRaid("RaidSubBoss_03", 0);
    EXPECT_TRUE(Read(&UOnlineGameData::GetLeagueHubMenuData).second.IsRaidBattleSelected);
    EXPECT_TRUE(Read(&UOnlineGameData::GetLeagueIntroMenuData).first);

    const auto [bEdit, Edit] = Read(&UOnlineGameData::GetLeagueEditMenuData);
    // The edit menu leaves the rank at ELR_None for an existing league, although the same member
    // is ELR_Member in the perks menu.
    EXPECT_EQ(std::tuple(Edit.State, Edit.CurrentUserRank),
              std::tuple(ELeagueEditMenuState::Edit, ELeagueRank::ELR_None));
    ASSERT_NE(Edit.LeagueData, nullptr);
    EXPECT_EQ(Edit.LeagueData->PublicData->Name, "Ours");

    FOrvexLeagueMember CheckedIn = Me("leader");
    // The league's record now spells the account id differently from the profile. The roster
    // ignores case here, unlike the mercenary menu, which takes such an id for another member.
    CheckedIn.account_id = ToUpper(CheckedIn.account_id);
    CheckedIn.server_data.LastCheckIn = "2000-01-01T00:00:00Z";
    Join({CheckedIn, Other("x1", "Applicant")});
    // Other makes active members, so the status is changed after joining to turn this one into an
    // applicant.
    Leagues().PlayerLeague.Members[1].status = "APPLIED";
    const auto [bOld, Old] = Read(&UOnlineGameData::GetLeagueRosterMenuData);
    EXPECT_TRUE(bOld);
    EXPECT_FALSE(Old.UserCheckedIn) << "checked in long ago";
    // The player's own check-in is that of their day, as the back end keeps it.
    const FDailyRecord Day = Profile().GetTodaysDailyRecord();
    // Takes the dates of the profile's current day so that the record counts as today's. The
    // member's LastCheckIn stays in the year 2000, so the change of answer comes from this record.
    // Doubled braces are literal ones to fmt.
    SetProgress(
        fmt::format("{{'dailyRecords': {{'records': [{{'date': '{}', 'endsAt': '{}', 'leagueCheckedIn': "
                    "true}}, {{}}]}}}}",
                    Day.date.ToIso8601(), Day.endsAt.ToIso8601()));
    const auto [bRoster, Roster] = Read(&UOnlineGameData::GetLeagueRosterMenuData);
    EXPECT_TRUE(Roster.UserCheckedIn) << "the account matches whatever its case";
    EXPECT_EQ(std::tuple(Roster.ActiveMembers.size(), Roster.PendingMembers.size()), std::tuple(1u, 1u));

    // With the last active member turned into an applicant the request reports failure, yet it
    // still hands back the two pending members.
    Leagues().PlayerLeague.Members[0].status = "APPLIED";
    const auto [bApplicants, Applicants] = Read(&UOnlineGameData::GetLeagueRosterMenuData);
    EXPECT_FALSE(bApplicants) << "only applicants";
    EXPECT_EQ(Applicants.PendingMembers.size(), 2u);

    // An empty league stands for having none: the edit menu then offers to found one, with the
    // player as its leader and no league data.
    Leagues().PlayerLeague = {};
    const auto [bNew, New] = Read(&UOnlineGameData::GetLeagueEditMenuData);
    EXPECT_TRUE(bNew);
    EXPECT_EQ(std::tuple(New.State, New.CurrentUserRank),
              std::tuple(ELeagueEditMenuState::New, ELeagueRank::ELR_Leader));
    EXPECT_EQ(New.LeagueData, nullptr);
    ASSERT_EQ(New.LeagueCreationCost.size(), 2u);
    // Cast gives null for a price of another kind, so both are checked before use. The soft
    // currency price comes first.
    const auto* Soft = Cast<UCurrencyPrice>(New.LeagueCreationCost[0].Get());
    const auto* Hard = Cast<UCurrencyPrice>(New.LeagueCreationCost[1].Get());
    ASSERT_TRUE(Soft && Hard);
    EXPECT_EQ(std::tuple(Soft->CurrencyType, Soft->Amount, Hard->CurrencyType, Hard->Amount),
              std::tuple(ECurrencyType::SoftCurrency, 1000, ECurrencyType::HardCurrency, 50));
}
