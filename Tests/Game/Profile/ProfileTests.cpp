/*
 * Checks how a player's profile reads its stored progress, falls back to defaults and answers
 * questions that also depend on the game data. The fixture logs in and waits until the game is
 * online and quiet, so that no late update disturbs what a test sets up. Many tests then replace
 * the progress with SetProgress and read the getters straight after it; others save settings or
 * listen for the change events.
 */
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/RemoteMissionManager.h"
#include "Progression/TutorialManager.h"
#include "Store/Price.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Texture.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

class PlayerProfile : public FOnlineGameFixture {
protected:
    PlayerProfile() {
        LogIn();
        // Realtime's coming up fetches the back end's part of the profile once, which updates it as a save does.
        RunUntil([] { return Game().IsOnlineReady() && !FOutsideWait::IsAnyOutstanding(); });
    }
};

TEST_F(PlayerProfile, OfANewPlayerIsReadyToPlay) {
    const FCharacterCards Team =
        Game().m_CharacterLibrary->GetTeamSetCharacterCardData(ETeamType::Singleplayer, &Profile());
    // The third character comes from the first-time sequence's chest, and its slot lesson fills the third place.
    ASSERT_EQ(Team.size(), 2u);
    for (const UCharacterCardData* Card : Team) EXPECT_TRUE(Card && Card->IsOwned() && Card->Health > 0);
    EXPECT_THAT(Profile().GetCharacterCollection(),
                testing::UnorderedElementsAre("Amarael_A", "Pirouel_A", "Tarnex_A", "Solenne_A"));
    // A place in the collection is not ownership: Amarael_A is listed above and still counts as
    // not owned.
    EXPECT_FALSE(Game().m_CharacterLibrary->GetCharacterCardData("Amarael_A", &Profile())->IsOwned());
    EXPECT_EQ(Profile().GetTeam(ETeamType::Multiplayer), Profile().GetTeam(ETeamType::Singleplayer));
    EXPECT_TRUE(Profile().GetAvatar().LoadSynchronous());
    EXPECT_TRUE(Profile().GetShouldShowDamageText());
    EXPECT_TRUE(Profile().IsFreeChestAvailable());
    EXPECT_FALSE(Profile().HasPendingRerolledTalent());
    const FPlayerFTUEProgress& Progress = Profile().GetTutorialManager()->CurrentProgress;
    EXPECT_EQ(Progress.tutorialIndex, 0);
    EXPECT_FALSE(Progress.bCompleted) << "a new player meets the tutorials";
}

TEST_F(PlayerProfile, SettingsReachTheBackEndOnlyWhenSaved) {
    // Reads the document stored at the back end, past the client's own copy, so it shows what was
    // saved and not what was merely set.
    const auto StoredVolume = [&] {
        double Volume = 0;
        Backend.Transact(Profile().GetAccountId(),
                         [&](FCall& Call) { Volume = Call.Document("profile")["data"]["masterVolumeValue"].Number(); });
        return Volume;
    };
    Profile().SetMasterVolume(0.5f);
    EXPECT_EQ(Profile().GetMasterVolume(), 0.5f);
    EXPECT_EQ(Profile().GetMusicVolume(), 1.0f);
    EXPECT_EQ(StoredVolume(), 1.0);

    std::vector<FString> Order;
    Accounts().OnProfileUpdated.Add(&Game(), [&](UPlayerProfile*) { Order.push_back("updated"); });
    Profile().OnNotificationCountsChanged.Add(&Game(), [&](const auto&) { Order.push_back("counted"); });
    Profile().SaveProfileData([&](const FOrvexResponse&) { Order.push_back("saved"); });
    // Waits for the first event alone. That the list is complete right after shows that the three
    // come together, with the listeners told before the caller's own callback.
    RunUntil([&] { return !Order.empty(); });
    EXPECT_THAT(Order, ElementsAre("updated", "counted", "saved"));
    EXPECT_EQ(StoredVolume(), 0.5);
}

TEST_F(PlayerProfile, ReadsWhatIsMissingOrMistypedAsDefaults) {
    // Each field is spoilt in its own way. A number in place of a character drops 'A' and leaves
    // 'B'; in the Singleplayer team neither the 3 nor the 'C' behind it is kept; a currency or XP
    // that is not a number reads as -1, which can be told from a true 0.
    SetProgress(R"({'collection': {'characterArr': {'A': 3, 'B': {'ID':'B'}}, 'gearArr': 1,
                                   'xpConsumableTable': [[4, 'x']], 'currencies': {'SimKey': 'few'}},
                    'teamSets': {'Singleplayer': ['A', 'B', 3, 'C'], 'Multiplayer': ['M'], 'LeagueRaid': 'L'},
                    'storeRestockRecords': [5, {'numTimesRestockedInPeriod': 2, 'lastRestockTime': '2100-01-01T00:00:00Z'}], 'accountXP': 'x',
                    'avatar': '/Game/../Config/Game', 'displayName': 'Impostor'})");
    EXPECT_THAT(Profile().GetCharacterRecords(), ElementsAre(Field(&FCharacterRecord::ID, FName("B"))));
    EXPECT_THAT(Profile().GetGearCollection(), IsEmpty());
    EXPECT_THAT(Profile().GetTeam(ETeamType::Singleplayer), ElementsAre("A", "B"));
    EXPECT_THAT(Profile().GetTeam(ETeamType::Multiplayer), ElementsAre("M"));
    EXPECT_THAT(Profile().GetTeam(ETeamType::LeagueRaid), IsEmpty());
    EXPECT_EQ(Profile().GetSimKeys(), -1);
    EXPECT_EQ(Profile().GetAccountXP(), -1);
    EXPECT_EQ(Profile().GetDisplayName(), "Challenger") << "the name is a setting, not progress";
    EXPECT_FALSE(Profile().GetAvatar().LoadSynchronous());

    EXPECT_EQ(Profile().GetXPConsumableTable(0, 0), 4);
    // Here (0, 1) holds text, (0, 2) is past the end of its row, (1, 0) has no row and (-1, -1) is
    // negative; each reads as 0.
    for (const auto& [Row, Column] : {std::pair{0, 1}, {0, 2}, {1, 0}, {-1, -1}})
        EXPECT_EQ(Profile().GetXPConsumableTable(Row, Column), 0);
    for (int32 Store : {-1, 0, 1, 2})
        EXPECT_EQ(Profile().GetStoreRestockRecord(Store).numTimesRestockedInPeriod, Store == 1 ? 2 : 0);
}

TEST_F(PlayerProfile, AffordsWhatItsCurrenciesCover) {
    SetProgress("{'collection': {'currencies': {'SoftCurrency': 100}}}");
    // With 100 in hand a price of 101 is too high, and its discount to 100 helps only once
    // bUseDiscountedAmount is set. Having exactly the amount is enough.
    UCurrencyPrice* Price = UCurrencyPrice::Create(ECurrencyType::SoftCurrency, 101);
    Price->DiscountedAmount = 100;
    EXPECT_FALSE(Profile().CanAfford(Price));
    Price->bUseDiscountedAmount = true;
    EXPECT_TRUE(Profile().CanAfford(Price));
    EXPECT_FALSE(Profile().CanAfford(UCurrencyPrice::Create(ECurrencyType::HardCurrency, 1)));
    EXPECT_TRUE(Profile().CanAfford(NewObject<UIAPPrice>()));
    EXPECT_FALSE(Profile().CanAfford(nullptr));
}

TEST_F(PlayerProfile, ClampsItsLevelToTheGameData) {
    FGlobalGameData& Global = GameData().m_PrivateImp->GlobalGameData;
    Global.MaxAccountLevel = 3;
    Global.AccountLevelStats = {{.XPToNextLevel = 10}, {.XPToNextLevel = 20}};
    // There are two rows for three levels. A stored 2 reads the second row, 20, while 99 is held
    // to 3, which has no row and gives 1. Values below 1, such as -4, become level 1 and read the
    // first row, 10.
    const struct { int32 Stored, Level, XPToNextLevel; } Cases[] = {{-4, 1, 10}, {0, 1, 10}, {2, 2, 20}, {99, 3, 1}};
    for (const auto& Case : Cases) {
        SetProgress(fmt::format("{{'accountLevel': {}}}", Case.Stored));
        EXPECT_EQ(Profile().GetAccountLevel(), Case.Level) << Case.Stored;
        EXPECT_EQ(Profile().GetXPToNextLevel(), Case.XPToNextLevel) << Case.Stored;
    }
}

TEST_F(PlayerProfile, FindsTodaysRecordInEitherPlace) {
    const FDateTime Today = GetOrvexServerTimeAlt().GetDate();
    // First and Second are offsets in days from Today. With (-1, 0) the second record is found;
    // with (1, 0) tomorrow's record comes first and is taken as today's; with (-1, -2) both are
    // past, and a fresh record dated today is returned.
    const auto SetDays = [&](int32 First, int32 Second) {
        SetProgress(fmt::format(
            "{{'dailyRecords': {{'records': [{{'date':'{}', 'numTimesEnergyRefilled':1}},"
            "{{'date':'{}', 'numTimesEnergyRefilled':2}}]}}}}",
            (Today + FTimespan::FromDays(First)).ToIso8601(), (Today + FTimespan::FromDays(Second)).ToIso8601()));
        return Profile().GetTodaysDailyRecord();
    };
    EXPECT_EQ(SetDays(0, 0).numTimesEnergyRefilled, 1);
    EXPECT_EQ(SetDays(-1, 0).numTimesEnergyRefilled, 2);
    EXPECT_EQ(SetDays(1, 0).numTimesEnergyRefilled, 1) << "a day that began further east lasts past the device's date";
    const FDailyRecord Fresh = SetDays(-1, -2);
    EXPECT_EQ(Fresh.numTimesEnergyRefilled, 0);
    EXPECT_EQ(Fresh.date.GetDate(), Today);
}

TEST_F(PlayerProfile, ListsEquippedGearInSlotOrder) {
    SetProgress(R"({'collection': {
        'characterArr': {'Amarael_A': {'ID':'Amarael_A', 'gearSlots': {'Equipment':'e', 'Head':'H', 'Legs':'sold'}}},
        'gearArr': [{'GUID':''}, {'GUID':'e', 'level':1}, {'GUID':'h', 'level':2}, {'GUID':'H', 'level':3}]}})");
    // Head comes before Equipment, unlike in the stored slots. The head slot names 'H', but GUIDs
    // match without regard to case and the first match wins, so 'h' with level 2 is taken and not
    // 'H' with level 3. 'sold' belongs to no gear and is passed over.
    EXPECT_THAT(Profile().GetEquippedGear("Amarael_A"),
                ElementsAre(Field(&FGearRecord::level, 2), Field(&FGearRecord::level, 1)));
    EXPECT_THAT(Profile().GetEquippedGear("Tarnex_A"), IsEmpty());

    bool bFound = false;
    EXPECT_EQ(Profile().GetEquippedGearInSlot("Amarael_A", EGearSlotType::Equipment, &bFound).level, 1);
    EXPECT_TRUE(bFound);
    // bFound is still true from the call before, so this also checks that a miss writes false
    // instead of leaving it alone.
    Profile().GetEquippedGearInSlot("Amarael_A", EGearSlotType::MAX, &bFound);
    EXPECT_FALSE(bFound);
}

TEST_F(PlayerProfile, CountsWhatNeedsAttention) {
    FProfileNotificationCounts Counts;
    Profile().OnNotificationCountsChanged.Add(&Game(), [&](const auto& Latest) { Counts = Latest; });
    SetProgress(R"({'chestStoreRecords': [{'itemID':'BronzeChest', 'nextAvailabilityTime':'2001-01-01'}],
        'collection': {'characterArr': {'Amarael_A': {'ID':'Amarael_A', 'starRating':1, 'level':1}}}})");
    EXPECT_EQ(Counts.bFreeChestAvailable, 1);
    EXPECT_EQ(Counts.bCharacterNeedsAttention, 0);

    // GoldChest has no time and does not count, and BronzeChest is not due until 2100. Of the
    // missions one ended in 2001, one still runs, one is locked and one slot is empty, which makes
    // a count of 1. The character of the ended mission no longer counts as away, though the
    // mission is still in its slot.
    SetProgress(R"({
        'chestStoreRecords': [{'itemID':'GoldChest'}, {'itemID':'BronzeChest', 'nextAvailabilityTime':'2100-01-01'}],
        'collection': {'characterArr': {'Amarael_A': {'ID':'Amarael_A', 'starRating':1, 'level':9},
                                        'Tarnex_A': {'ID':'Tarnex_A', 'starRating':1, 'level':1, 'shards':999}}},
        'remoteMissionData': {'MissionSlots': [
            {'CharacterID':'Amarael_A', 'MissionID':'Patrol', 'EndTime':'2001-01-01'},
            {'CharacterID':'Tarnex_A', 'MissionID':'Patrol', 'EndTime':'2100-01-01'},
            {'MissionID':'Patrol', 'Locked':true}, {}]}})");
    EXPECT_EQ(Counts.bFreeChestAvailable, 0);
    EXPECT_EQ(Counts.bCharacterNeedsAttention, 1) << "not the first card, and away on a mission";
    EXPECT_EQ(Counts.NumCompletedRemoteMissions, 1);
    EXPECT_FALSE(Profile().GetRemoteMissionManager()->IsCharacterOnMission("Amarael_A"));
    EXPECT_TRUE(Profile().GetRemoteMissionManager()->IsCharacterOnMission("Tarnex_A"));
}

}  // namespace
