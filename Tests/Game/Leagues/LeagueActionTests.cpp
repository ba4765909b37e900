/*
 * Runs the league manager's actions against a test backend and checks both the result that each
 * one reports and the league data it leaves behind. The fixture logs in and sets the player's
 * currencies; its Run turns an action that reports through a delegate into a plain call with a
 * result, and Sync, AdmitTwo and the tests build on that. The tests read the manager's
 * PlayerLeague, RaidInstances and SyncState directly between actions. Steps within a test depend
 * on the ones before them, as a rank or a raid key set by one action is what the next one works
 * on.
 */
#include "App/PersistentGameData.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/CharacterDefinition.h"
#include "Leagues/LeagueManager.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"

namespace {

class FLeagueActionTest : public FOnlineGamePastTutorialsFixture {
protected:
    FLeagueActionTest() {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        // Set only once the game is online. The founding test counts from these amounts.
        SetProgress("{'collection': {'currencies': {'SoftCurrency': 5000, 'HardCurrency': 500}}}");
    }

    static ULeagueManager& Leagues() { return *Profile().GetLeagueManager(); }

    /// Runs until the action completes, and gives its result.
    EOrvexResult Run(const std::function<void(FOrvexResponseDelegate)>& Action) {
        // Empty until the delegate is called, so that waiting can be told apart from every result,
        // failures included.
        std::optional<EOrvexResult> Result;
        int32 Calls = 0;
        Action(FOrvexResponseDelegate([&](const FOrvexResponse& Response) {
            Result = Response.Result;
            ++Calls;
        }));
        RunUntil([&] { return Result.has_value(); });
        // One more step after the first reply, so that a delegate called again in that step is
        // counted and fails the check below.
        Engine->Step();
        EXPECT_EQ(Calls, 1);
        return *Result;
    }

    EOrvexResult Sync() {
        return Run([](FOrvexResponseDelegate Done) { Leagues().RequestSync(Done); });
    }

    // Gives the first member with this role and status, leaving out the local player, or null if
    // there is none. The pointer goes into PlayerLeague.Members, so an action that changes the
    // members can leave it dangling: copy the account id before running one, as the callers do.
    static const FOrvexLeagueMember* Find(std::string_view Role, std::string_view Status = "ACTIVE") {
        for (const FOrvexLeagueMember& Member : Leagues().PlayerLeague.Members) {
            if (Member.role == Role && Member.status == Status && Member.account_id != Profile().GetAccountId()) {
                return &Member;
            }
        }
        return nullptr;
    }

    /// Admits two of a new league's applicants, and leaves the third waiting.
    void AdmitTwo() {
        // Each pass searches afresh: an applicant once admitted no longer has the status APPLIED,
        // so the second pass finds the next one. A failed ASSERT here leaves only this helper, not
        // the test that called it.
        for (int32 Admitted = 0; Admitted < 2; ++Admitted) {
            const FString Applicant = Find("user", "APPLIED")->account_id;
            ASSERT_EQ(Run([&](auto Done) { Leagues().AnswerApplication(Applicant, true, Done); }),
                      EOrvexResult::Success);
            ASSERT_EQ(Leagues().GetMemberRank(Applicant), ELeagueRank::ELR_Member) << "admitted at once";
        }
    }

    // Visibility is left at its default; a test that depends on it sets it itself.
    static FLeagueCreateData Settings() {
        return {.Name = "Ours", .IconName = "LeagueIcon_02", .LanguageName = "English", .IntroMessage = "Hi"};
    }
};

}  // namespace

TEST_F(FLeagueActionTest, APlayerJoinsChecksInAndLeaves) {
    ASSERT_EQ(Sync(), EOrvexResult::Success);
    ASSERT_EQ(Leagues().JoinableLeagues.size(), 3u);

    // An unknown tag is refused and must leave the player free to join the real league next.
    EXPECT_EQ(Run([](auto Done) { Leagues().JoinOrApplyToLeague("NOSUCH", Done); }), EOrvexResult::ClientError);
    ASSERT_EQ(Run([](auto Done) { Leagues().JoinOrApplyToLeague("IRNVGD", Done); }), EOrvexResult::Success);
    EXPECT_EQ(Leagues().PlayerLeague.Data.tag, "IRNVGD");
    // Joining gives the league's own data but leaves its profile still to be fetched. The sync
    // that follows must come before the leader's characters and mercenary slots are read.
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::LeagueProfileNeeded);
    ASSERT_EQ(Sync(), EOrvexResult::Success);
    const FOrvexLeagueMember* Leader = Find("leader");
    ASSERT_NE(Leader, nullptr);
    EXPECT_EQ(Leader->profile.server_data.collection.characterArr.size(), 3u);
    EXPECT_FALSE(Leader->server_data.MercenarySlots.empty());

    // Taken before the check-in, to measure what it adds.
    const int32 Coins = Leagues().GetLeagueCoins();
    ASSERT_EQ(Run([](auto Done) { Leagues().CheckIntoLeague(Done); }), EOrvexResult::Success);
    // The player joined last and so is expected at the end of Members.
    EXPECT_FALSE(Leagues().PlayerLeague.Members.back().server_data.LastCheckIn.empty());
    // A second check-in is refused, so the coins below rise by 500 once, not by 1000.
    EXPECT_EQ(Run([](auto Done) { Leagues().CheckIntoLeague(Done); }), EOrvexResult::InvalidDataOperation);
    // Puts the manager back by hand into the state that joining left it in, so that the next sync
    // has the league's profile to fetch again, with the new coins in it.
    Leagues().SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
    ASSERT_EQ(Sync(), EOrvexResult::Success);
    EXPECT_EQ(Leagues().GetLeagueCoins(), Coins + 500);

    ASSERT_EQ(Run([](auto Done) { Leagues().LeaveLeague(Done); }), EOrvexResult::Success);
    EXPECT_FALSE(Leagues().IsInLeague());
    // Leaving needs no sync after it: the state is already full and the three leagues can be
    // joined again.
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::FullySynced);
    EXPECT_EQ(Leagues().JoinableLeagues.size(), 3u);
}

TEST_F(FLeagueActionTest, AFounderRunsTheLeague) {
    FLeagueCreateData Data = Settings();
    Data.Visibility = ELeagueVisibility::ELV_Private;
    ASSERT_EQ(Run([&](auto Done) { Leagues().CreateLeague(Data, Done); }), EOrvexResult::Success);
    const FJsonValue Sent = Calls.GetLastArguments("create_league");
    // A private league goes out as "closed" for recruitment, and its visibility by the
    // enumerator's name. The edit to public below turns the former into "free".
    EXPECT_EQ(Sent["recruitment_state"].AsString(), "closed");
    EXPECT_EQ(Sent["server_data"]["Visibility"].AsString(), "ELV_Private");
    // Founding costs 1000 soft and 50 hard currency: 5000 becomes 4000, and 500 becomes 450.
    EXPECT_EQ(Profile().GetCurrencyAmount(ECurrencyType::SoftCurrency), 4000);
    EXPECT_EQ(Profile().GetCurrencyAmount(ECurrencyType::HardCurrency), 450);
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::FullySynced);
    ASSERT_EQ(Leagues().PlayerLeague.Members.size(), 4u);
    EXPECT_EQ(Find("user"), nullptr) << "the founder alone, and three applicants";
    AdmitTwo();
    // AdmitTwo took two of the three applicants, so this is the one left. Turning it away brings
    // the members from four to three.
    const FString Refused = Find("user", "APPLIED")->account_id;
    ASSERT_EQ(Run([&](auto Done) { Leagues().AnswerApplication(Refused, false, Done); }), EOrvexResult::Success);
    EXPECT_EQ(Leagues().PlayerLeague.Members.size(), 3u) << "one turned away is gone";
    const auto Lent = [] {
        std::vector<TObjectPtr<UCharacterCardData>> Cards;
        Leagues().GetLeagueMercenaryCards(*Game().m_CharacterLibrary, Cards);
        return Cards.size();
    };
    EXPECT_EQ(Lent(), 0u) << "those just admitted have lent nothing yet";

    Data.Visibility = ELeagueVisibility::ELV_Public;
    Data.IntroMessage = "Welcome";
    ASSERT_EQ(Run([&](auto Done) { Leagues().EditLeague(Data, Done); }), EOrvexResult::Success);
    // Compares the whole object, so a further field would fail too: name, icon and language are in
    // Data as well, but were not edited and are not in server_data.
    EXPECT_EQ(WriteJson(Calls.GetLastArguments("edit_league_data")["server_data"]),
              R"({"IntroMessage":"Welcome","Visibility":"ELV_Public"})");
    EXPECT_EQ(Leagues().PlayerLeague.Data.recruitment_state, "free");
    EXPECT_EQ(Leagues().PlayerLeague.Data.server_data.IntroMessage, "Welcome");

    const FString Bot = Find("user")->account_id;
    // The id is passed in upper case to show that members are found whatever its case.
    ASSERT_EQ(Run([&](auto Done) { Leagues().PromoteMember(ToUpper(Bot), Done); }), EOrvexResult::Success);
    EXPECT_NE(Find("officer"), nullptr) << "the new rank shows at once";
    ASSERT_EQ(Run([&](auto Done) { Leagues().DemoteMember(Bot, Done); }), EOrvexResult::Success);
    EXPECT_EQ(Find("officer"), nullptr);

    ASSERT_EQ(Run([&](auto Done) { Leagues().KickMember(Bot, Done); }), EOrvexResult::Success);
    // The kicked member stays in the list as INACTIVE. The search for an heir below asks for
    // ACTIVE members by default, and so finds the other one admitted.
    EXPECT_NE(Find("user", "INACTIVE"), nullptr) << "a kicked member keeps the record of the reply";

    // Making an officer the leader hands the league over: the old leader shows as an officer at once.
    const FString Heir = Find("user")->account_id;
    // Two steps up: the first makes the member an officer, the second the leader.
    ASSERT_EQ(Run([&](auto Done) { Leagues().PromoteMember(Heir, Done); }), EOrvexResult::Success);
    ASSERT_EQ(Run([&](auto Done) { Leagues().PromoteMember(Heir, Done); }), EOrvexResult::Success);
    EXPECT_EQ(Leagues().GetMemberRank(Heir), ELeagueRank::ELR_Leader);
    EXPECT_EQ(Leagues().GetLocalPlayerRank(), ELeagueRank::ELR_Officer);
}

TEST_F(FLeagueActionTest, RanksThatCannotMoveSendNothing) {
    ASSERT_EQ(Run([&](auto Done) { Leagues().CreateLeague(Settings(), Done); }), EOrvexResult::Success);
    AdmitTwo();
    const FString Me = Profile().GetAccountId();
    const FString Bot = Find("user")->account_id;
    // Each case has no rank to move to, or no member to move.
    const struct {
        const char* What;
        bool bPromote;
        FString AccountId;
    } Cases[] = {{"promoting the leader", true, Me},
                 {"demoting a member", false, Bot},
                 {"promoting a stranger", true, "000000000000000000000000"}};
    // Counted after the league is set up, so that only requests made by the refused cases could
    // change it.
    const int32 Before = Backend.CountRequests("/clans");
    for (const auto& Case : Cases) {
        EXPECT_EQ(Run([&](auto Done) {
                      Case.bPromote ? Leagues().PromoteMember(Case.AccountId, Done)
                                    : Leagues().DemoteMember(Case.AccountId, Done);
                  }),
                  EOrvexResult::ClientError)
            << Case.What;
    }
    EXPECT_EQ(Backend.CountRequests("/clans"), Before);
}

TEST_F(FLeagueActionTest, RaidRepliesAreKeptByTheirInstanceKey) {
    ASSERT_EQ(Run([&](auto Done) { Leagues().CreateLeague(Settings(), Done); }), EOrvexResult::Success);
    // Doubled braces are literal ones to fmt; only the key and the battle are filled in.
    const auto Instance = [](std::string_view Key, std::string_view Battle) {
        return fmt::format(
            "{{'unique_key': '{}', 'server_data': {{'RaidTemplateKey': 'TestRaidTemplate_01', "
            "'CurrentBattle': '{}', 'Difficulty': 1}}}}",
            Key, Battle);
    };
    const auto Select = [&] {
        return Run([](auto Done) {
            Leagues().SelectRaidBattle(ELeagueRaidBattleType::RaidFinalBoss, ERaidDifficulty::Difficulty3, Done);
        });
    };
    // The reply must be set before the request goes out. Its progression names the same key as its
    // instance, which makes that raid the current one.
    const auto Selected = [&](std::string_view Key, std::string_view Battle) {
        WillReply("select_raid_battle",
                  fmt::format("{{'progression': {{'server_data': {{'CurrentRaidInstanceKey': '{}'}}}}, "
                              "'raidInstance': {}}}",
                              Key, Instance(Key, Battle)));
        return Select();
    };
    const auto Keys = [] {
        std::vector<FString> Keys;
        for (const FLeagueRaidInstance& Raid : Leagues().RaidInstances) Keys.push_back(Raid.unique_key);
        return Keys;
    };
    // No reply is set here, so the backend's own answer supplies the first instance and its key.
    ASSERT_EQ(Select(), EOrvexResult::Success);
    const FJsonValue Sent = Calls.GetLastArguments("select_raid_battle");
    // The battle is sent by name but the difficulty as a number counted from zero: Difficulty3
    // goes out as 2.
    EXPECT_EQ(std::tuple(Sent["raid_template_key"].AsString(), Sent["raid_battle_selection"].AsString(),
                         Sent["difficulty"].AsNumber()),
              std::tuple(FString("TestRaidTemplate_01"), FString("RaidFinalBoss"), 2.0));
    const FString First = Leagues().PlayerLeague.ProgressionData.server_data.CurrentRaidInstanceKey;
    ASSERT_EQ(Selected("B", "RaidSubBoss_01"), EOrvexResult::Success);
    ASSERT_EQ(Selected(First, "RaidSubBoss_03"), EOrvexResult::Success);
    EXPECT_EQ(Keys(), (std::vector<FString>{First, "B"})) << "a known key is replaced in place";
    EXPECT_EQ(Leagues().RaidInstances[0].server_data.CurrentBattle, "RaidSubBoss_03");

    // Replies of the wrong shape leave records that the raid menus' data still reads as no enemy.
    for (const char* Reply :
         {"{}", "{'progression': 7, 'raidInstance': 'x'}",
          "{'progression': {'server_data': {'CurrentRaidInstanceKey': 'M'}}, 'raidInstance': {'unique_key': 'M', "
          "'server_data': {'RaidTemplateKey': 3, 'CurrentBattle': 4, 'Difficulty': 'hard', 'FightRecords': 'x'}}}"}) {
        WillReply("select_raid_battle", Reply);
        // The result is not checked: what matters is that the records left behind can still be
        // read.
        Select();
        std::shared_ptr<FLeagueRaidEnemyData> Enemy;
        Leagues().GetRaidEnemyData(*Game().m_CharacterLibrary, Enemy);
        ASSERT_NE(Enemy, nullptr) << Reply;
        EXPECT_TRUE(Enemy->AIData.AICharacterID.IsNone()) << Reply;
        std::vector<std::vector<std::shared_ptr<FLeagueRaidEnemyData>>> Lists;
        Leagues().GetRaidManagementEnemyData(*Game().m_CharacterLibrary, Lists);
        EXPECT_EQ(Lists.size(), 3u) << Reply;
    }
    // Drops whatever the malformed replies added and keeps the first two raids, so that the list
    // of keys at the end is exact.
    Leagues().RaidInstances.resize(2);

    // A start reply that lacks a team or the battle starts nothing, and leaves the next fight as it was.
    UPersistentGameData& Setup = UPersistentGameData::Get();
    // A mark to check against: a failed start must leave Campaign, and a good one changes it to
    // Raid.
    Setup.SetGameModeType(EGameModeType::Campaign);
    const auto Start = [&](std::string_view Reply) {
        WillReply("start_raid_match", Reply);
        std::optional<std::pair<bool, FString>> Started;
        Leagues().StartRaidMatch(Game().m_CharacterLibrary.Get(),
                                 FOnRaidMatchStarted([&](bool bOk, const FString& Map) { Started.emplace(bOk, Map); }));
        RunUntil([&] { return Started.has_value(); });
        return *Started;
    };
    // One fighter serves for both teams; {0} in the formats below repeats it.
    const FString Fighter = "{'CharacterType': 'Amarael_A', 'Level': 1, 'StarRating': 1}";
    const struct {
        const char* What;
        FString Reply;
    } Incomplete[] = {
        {"no fighters",
         fmt::format("{{'aiPlayerClientCharacters': [{}], 'battleData': {{'MapName': 'Sunspire'}}}}", Fighter)},
        {"no opponents",
         fmt::format("{{'playerClientCharacters': [{}], 'battleData': {{'MapName': 'Sunspire'}}}}", Fighter)},
        {"no battle", fmt::format("{{'playerClientCharacters': [{0}], 'aiPlayerClientCharacters': [{0}]}}", Fighter)},
    };
    for (const auto& Case : Incomplete) {
        // A failed start still calls its delegate, with false and an empty map name.
        EXPECT_EQ(Start(Case.Reply), std::pair(false, FString())) << Case.What;
        EXPECT_EQ(Setup.GetGameModeType(), EGameModeType::Campaign) << Case.What;
    }
    // This reply has both teams and a battle. It also carries a modifier, to show that it is not
    // taken over, and an instance with the new key C.
    const auto [bStarted, Map] = Start(
        fmt::format("{{'playerClientCharacters': [{0}], 'aiPlayerClientCharacters': [{0}], 'battleData': {{'MapName': "
                    "'Sunspire', 'Modifiers': [{{'__type': 'UFightModifier_CountDown', 'BattleLength': 90}}]}}, "
                    "'raidInstance': {1}}}",
                    Fighter, Instance("C", "RaidSubBoss_02")));
    EXPECT_TRUE(bStarted);
    EXPECT_EQ(Map, "Sunspire_GAME");
    EXPECT_EQ(Setup.GetGameModeType(), EGameModeType::Raid);
    EXPECT_TRUE(Setup.FightModifiers.empty()) << "a raid fight takes no modifiers from its battle";
    EXPECT_EQ(Keys(), (std::vector<FString>{First, "B", "C"})) << "an instance of a new key is added";

    // Kept as text, so that a change in any serialized field of any raid shows, not just in the
    // number of raids.
    const FString Before = WriteJson(ToJson(Leagues().RaidInstances));
    Backend.InjectFault({.Path = "/ssc/invoke/end_raid_match", .Status = 400});
    EXPECT_NE(Run([](auto Done) { Leagues().EndRaidMatch(FMatchSummary(), Done, 100.0f); }), EOrvexResult::Success);
    EXPECT_EQ(WriteJson(ToJson(Leagues().RaidInstances)), Before) << "a failed report changes no raid";
}
