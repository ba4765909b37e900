/*
 * Checks how the league manager parses league and member records, decides what to fetch next, and
 * turns its stored state into rows and search results. SyncState drives the fetching: it names the
 * step still needed, a success moves it towards FullySynced, and a failure leaves it in place for
 * the next request. Tests of pure parsing or conversion use a bare manager or its static
 * functions, while tests of syncing log in first, script the replies by function name and count
 * the requests made. Several tests write the manager's fields directly to start from a chosen
 * state.
 */
#include "App/ServerTime.h"
#include "Leagues/LeagueManager.h"
#include "Profile/LoginResponse.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"

namespace {

// Provides a logged-in profile whose manager already listens to login events. Tests derived from
// it share the back end's request counters, so counts taken in the middle of a test are compared
// with an earlier reading.
class FLeagueManagerTest : public FOnlineGamePastTutorialsFixture {
protected:
    FLeagueManagerTest() {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
    }

    static ULeagueManager& Leagues() { return *Profile().GetLeagueManager(); }

    /// Runs until the sync completes, and gives its result.
    EOrvexResult Sync() {
        // Hands back the result code itself, so that a test can compare a failed sync with
        // Success; the optional stays empty until the answer comes.
        std::optional<EOrvexResult> Result;
        Leagues().RequestSync(
            FOrvexResponseDelegate([&](const FOrvexResponse& Response) { Result = Response.Result; }));
        RunUntil([&] { return Result.has_value(); });
        return *Result;
    }

    // Makes the back end answer the named function with an HTTP 400, which reaches the manager as
    // a failed step.
    void Refuse(std::string_view Function) {
        Backend.InjectFault({.Path = fmt::format("/ssc/invoke/{}", Function), .Status = 400});
    }

    int32 Requests(std::string_view Function) const {
        return Backend.CountRequests(fmt::format("/ssc/invoke/{}", Function));
    }
};

// Builds a member record in the single-quoted form that QuotedJson reads; doubled braces are fmt's
// escape for literal ones. Characters is inserted without quotes, so a caller can pass an object,
// a list or null to probe the parser. The role, display name and account level of 7 are fixed for
// the checks to compare with.
FString Member(std::string_view AccountId, std::string_view Status, std::string_view Characters = "{}") {
    return fmt::format(
        "{{'account_id': '{}', 'status': '{}', 'role': 'user', "
        "'profile': {{'data': {{'displayName': 'Bot'}}, 'server_data': {{'accountLevel': 7, "
        "'collection': {{'characterArr': {}}}}}}}}}",
        AccountId, Status, Characters);
}

}  // namespace

// Matching is case-sensitive: "leader" gives the leader's rank, while "Leader", an unknown word
// and an empty text all give ELR_None.
TEST(LeagueRanks, FollowTheRoleTextsExactly) {
    const struct {
        const char* Role;
        ELeagueRank Rank;
    } Cases[] = {{"user", ELeagueRank::ELR_Member},   {"officer", ELeagueRank::ELR_Officer},
                 {"leader", ELeagueRank::ELR_Leader}, {"Leader", ELeagueRank::ELR_None},
                 {"member", ELeagueRank::ELR_None},   {"", ELeagueRank::ELR_None}};
    for (const auto& Case : Cases) EXPECT_EQ(ULeagueManager::RankFromRole(Case.Role), Case.Rank) << Case.Role;

    // Covers just the three ranks that have a role text. Pending and None both turn into an empty
    // string, which reads back as None, so Pending would not survive the round trip.
    for (const ELeagueRank Rank : {ELeagueRank::ELR_Member, ELeagueRank::ELR_Officer, ELeagueRank::ELR_Leader}) {
        EXPECT_EQ(ULeagueManager::RankFromRole(ULeagueManager::RoleFromRank(Rank)), Rank);
    }
    EXPECT_EQ(ULeagueManager::RoleFromRank(ELeagueRank::ELR_Pending), "");
    EXPECT_EQ(ULeagueManager::RoleFromRank(ELeagueRank::ELR_None), "");
}

// One bad entry empties the whole collection: in the third case Tarnex_A is a proper record, yet
// the count is 0 because Pirouel_A is a number. The rest of the member, such as the level and
// name, must still be read.
TEST(LeagueMembers, ReadTheirCharactersOnlyFromAnObjectOfRecords) {
    const struct {
        const char* What;
        const char* Characters;
        size_t Count;
    } Cases[] = {
        {"an object keyed by id", "{'Tarnex_A': {'id': 'Tarnex_A', 'level': 3}, 'Pirouel_A': {'id': 'Pirouel_A'}}", 2},
        {"a list", "[{'id': 'Tarnex_A'}]", 0},
        {"an entry that is no record", "{'Tarnex_A': {'id': 'Tarnex_A'}, 'Pirouel_A': 4}", 0},
        {"missing", "null", 0},
    };
    for (const auto& Case : Cases) {
        const FOrvexLeagueMember Parsed =
            ULeagueManager::ParseLeagueMember(QuotedJson(Member("a1", "ACTIVE", Case.Characters)));
        EXPECT_EQ(Parsed.profile.server_data.collection.characterArr.size(), Case.Count) << Case.What;
        EXPECT_EQ(Parsed.profile.server_data.accountLevel, 7) << Case.What;
        EXPECT_EQ(Parsed.profile.data.displayName, "Bot") << Case.What;
    }
    // A value that is no object yields a default member with an empty account id instead of a
    // failure.
    EXPECT_EQ(ULeagueManager::ParseLeagueMember(QuotedJson("[1, 2]")).account_id, "");
}

// Account ids are compared without regard to case, so "ABC" overwrites the entry of "abc" and its
// status becomes ACTIVE. An id that matches no entry is appended, which brings the count to 2.
TEST(LeagueMembers, AnUpdateReplacesTheSameAccountWhateverItsCase) {
    ULeagueManager& Manager = *NewObject<ULeagueManager>();
    Manager.UpdateMemberFromValue(QuotedJson(Member("abc", "APPLIED")));
    Manager.UpdateMemberFromValue(QuotedJson(Member("ABC", "ACTIVE")));
    ASSERT_EQ(Manager.PlayerLeague.Members.size(), 1u);
    EXPECT_EQ(Manager.PlayerLeague.Members[0].status, "ACTIVE");

    Manager.UpdateMemberFromValue(QuotedJson(Member("other", "ACTIVE")));
    EXPECT_EQ(Manager.PlayerLeague.Members.size(), 2u);
}

// The manager reacts to the login broadcast, so the test sends that event itself with and without
// a league.
TEST_F(FLeagueManagerTest, EveryLoginReplacesTheLeagueUntilDeinitialized) {
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::JoinableLeaguesNeeded);
    EXPECT_EQ(Leagues().GlobalData.PerkResetCost, GameData().GetGlobalGameData().LeagueData.PerkResetCost);

    // The member's one character is an empty object. It still counts as a record, so the
    // collection is expected to hold 1 entry.
    FOnLoginResponse InLeague;
    InLeague.LeagueResponse.JoinedLeague = QuotedJson("{'Data': {'id': 'L1', 'tag': 'ABCDEF'}, 'Members': [" +
                                                      Member("a1", "ACTIVE", "{'Tarnex_A': {}}") + "]}")
                                               .AsObject();
    Accounts().OnLoginSucceeded.Broadcast(InLeague);
    EXPECT_EQ(Leagues().PlayerLeague.Data.tag, "ABCDEF");
    ASSERT_EQ(Leagues().PlayerLeague.Members.size(), 1u);
    EXPECT_EQ(Leagues().PlayerLeague.Members[0].profile.server_data.collection.characterArr.size(), 1u);
    // The login's league is stored at once, yet the state still asks for the profile, so a
    // following sync fetches it in full.
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::LeagueProfileNeeded);

    // Set to FullySynced first so that the next login has something to reset; otherwise the check
    // below could not tell a fresh state from one left over.
    Leagues().SyncState = ELeagueManagerSyncState::FullySynced;
    Accounts().OnLoginSucceeded.Broadcast(FOnLoginResponse{});
    EXPECT_FALSE(Leagues().IsInLeague());
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::JoinableLeaguesNeeded);

    // The same response put the player in a league above. That it has no effect now shows that the
    // manager has stopped listening.
    Leagues().Deinitialize();
    Accounts().OnLoginSucceeded.Broadcast(InLeague);
    EXPECT_FALSE(Leagues().IsInLeague());
}

TEST_F(FLeagueManagerTest, WaitersOfOneSyncAreAnsweredTogetherAndOnce) {
    // Two replies are prepared because each of the two RequestSync calls sends its own query, even
    // while the first is under way.
    WillReply("get_joinable_leagues", "[{'Data': {'id': 'L1', 'tag': 'AAAAAA', 'recruitment_state': 'free'}}]", 2);
    int32 Answers = 0;
    for (int32 Waiter = 0; Waiter < 2; ++Waiter) {
        Leagues().RequestSync(FOrvexResponseDelegate([&](const FOrvexResponse& Response) {
            EXPECT_TRUE(Response.IsSuccess());
            ++Answers;
        }));
    }
    // Waits for both answers and both requests. The additional step afterwards gives a surplus
    // answer the chance to arrive, so that the count of 2 proves "once" for each waiter.
    RunUntil([&] { return Answers == 2 && Requests("get_joinable_leagues") == 2; });
    Engine->Step();
    EXPECT_EQ(Answers, 2);
    ASSERT_EQ(Leagues().JoinableLeagues.size(), 1u);
    EXPECT_EQ(Leagues().JoinableLeagues[0].Data.tag, "AAAAAA");
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::FullySynced);

    // A fully synced manager answers successfully without asking the back end, so the request
    // count stays at 2.
    EXPECT_EQ(Sync(), EOrvexResult::Success);
    EXPECT_EQ(Requests("get_joinable_leagues"), 2);
}

// The state is left at JoinableLeaguesNeeded after the refusal, and that is what makes the second
// sync repeat the step; had it advanced, the list would stay empty.
TEST_F(FLeagueManagerTest, AFailedStepIsFetchedAgainNextTime) {
    Refuse("get_joinable_leagues");
    EXPECT_NE(Sync(), EOrvexResult::Success);
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::JoinableLeaguesNeeded);

    WillReply("get_joinable_leagues", "[{'Data': {'id': 'L1'}}, {'Data': {'id': 'L2'}}]");
    EXPECT_EQ(Sync(), EOrvexResult::Success);
    ASSERT_EQ(Leagues().JoinableLeagues.size(), 2u);
    EXPECT_EQ(Leagues().JoinableLeagues[1].Data.id, "L2");
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::FullySynced);
}

// Runs the same sync twice, changing nothing but the player's own status in the rosters. The other
// member is ACTIVE both times, which shows that someone else's membership does not count.
TEST_F(FLeagueManagerTest, ALeagueIsAdoptedOnlyWhereThePlayerIsActive) {
    const FString Me = Profile().GetAccountId();
    for (const char* Status : {"APPLIED", "ACTIVE"}) {
        // Both fields are reset on each pass, because the state left by the previous pass would
        // keep the sync from looking up the player's leagues again.
        Leagues().PlayerLeague = {};
        Leagues().SyncState = ELeagueManagerSyncState::AssociatedLeaguesNeeded;
        // Requests are counted over the whole test, so the second pass would otherwise see 6
        // instead of 3.
        const int32 RostersBefore = Requests("get_league_roster");
        WillReply("get_leagues_for_player", "[{'id': 'L1'}, {'id': 'L2'}, {'id': 'L3'}]");
        // One prepared roster serves the three leagues, hence three replies. All three are asked
        // for in both passes.
        WillReply("get_league_roster",
                  fmt::format("{{'threatValue': 12.5, 'members': [{}, {}]}}", Member("someone", "ACTIVE"),
                              Member(Me, Status)),
                  3);
        EXPECT_EQ(Sync(), EOrvexResult::Success) << Status;
        EXPECT_EQ(Requests("get_league_roster") - RostersBefore, 3) << Status;
        EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::FullySynced) << Status;
        // An applicant ends fully synced but outside a league, with an empty roster; an active
        // player gets the league with both of its members.
        EXPECT_EQ(Leagues().IsInLeague(), FString(Status) == "ACTIVE") << Status;
        EXPECT_EQ(Leagues().PlayerLeague.Members.size(), Leagues().IsInLeague() ? 2u : 0u) << Status;
    }
}

TEST_F(FLeagueManagerTest, AProfileSyncBringsTheRaidsWithTheirDamageSorted) {
    // The id is planted by hand so that the manager counts as being in a league and can ask for
    // its profile.
    Leagues().PlayerLeague.Data.id = "L1";
    Leagues().SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
    // Two replies are ready for the profile, and likewise for the raids, since either of the two
    // steps may be the one that is sent again.
    WillReply("get_league_profile",
              "{'Data': {'id': 'L1', 'name': 'Ours'}, 'ProgressionData': {'server_data': {'LeagueCoins': 500}}, "
              "'Members': [" +
                  Member("a1", "ACTIVE", "{'Tarnex_A': {'id': 'Tarnex_A'}}") + "]}",
              2);
    WillReply("get_raid_instances",
              "{'raid_instances': [{'unique_key': 'R1', 'server_data': {'FightRecords': [{'PlayerRecords': ["
              "{'AccountID': 'a', 'TotalDamageDealt': 5}, {'AccountID': 'b', 'TotalDamageDealt': 50}]}]}}]}",
              2);
    const auto Sent = [&] { return Requests("get_league_profile") + Requests("get_raid_instances"); };
    const int32 SentBefore = Sent();
    EXPECT_EQ(Sync(), EOrvexResult::Success);
    // The first answer sends the step still waiting once more, and only that newest query of it is stored and ends
    // the sync.
    RunUntil([&] { return Sent() - SentBefore == 3; });
    EXPECT_EQ(Leagues().PlayerLeague.Data.name, "Ours");
    EXPECT_EQ(Leagues().GetLeagueCoins(), 500);
    ASSERT_EQ(Leagues().PlayerLeague.Members.size(), 1u);
    EXPECT_EQ(Leagues().PlayerLeague.Members[0].profile.server_data.collection.characterArr.size(), 1u);
    ASSERT_EQ(Leagues().RaidInstances.size(), 1u);
    // The reply lists 5 damage before 50; after the sync the records run from the highest damage
    // down, so "b" comes first.
    EXPECT_EQ(Leagues().RaidInstances[0].server_data.FightRecords[0].PlayerRecords[0].AccountID, "b");
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::FullySynced);
}

// Letter case and an enum-name prefix are ignored, so "ELeagueVisibility::elv_public" reads as 0.
// "Public" lacks the ELV_ part and an empty text matches nothing, so both give 255.
TEST(LeaguePublicData, ReadsTheSettingsTextsOrGives255) {
    const struct {
        const char* Visibility;
        const char* Admission;
        int32 Visible;
        int32 Joinable;
    } Cases[] = {{"ELV_Private", "ELJ_Application", 1, 1},
                 {"ELeagueVisibility::elv_public", "elj_open", 0, 0},
                 {"Public", "", 255, 255}};
    ULeagueManager& Manager = *NewObject<ULeagueManager>();
    for (const auto& Case : Cases) {
        FLeagueProfile League = ULeagueManager::ParseLeagueProfile(QuotedJson(fmt::format(
            "{{'Data': {{'tag': 'T', 'server_data': {{'Visibility': '{}', 'AdmissionType': '{}', 'Icon': 'I'}}}}, "
            "'ProgressionData': {{'server_data': {{'ArmoryUpgradeLevel': 2}}}}, 'CombinedThreatValue': 41.9}}",
            Case.Visibility, Case.Admission)));
        // Members are set after parsing, since the JSON holds none. The active leader supplies
        // LeaderName, and the applicant is there to show that it is left out of the count, which
        // stays 1.
        League.Members = {{.role = "leader", .status = "ACTIVE"}, {.status = "APPLIED"}};
        League.Members[0].profile.data.displayName = "Boss";
        FLeaguePublicData Data;
        Manager.MakeLeaguePublicData(Data, League);
        // Compared as numbers because 255 stands for an unread text, not for one of the settings
        // tested here.
        EXPECT_EQ(int32(Data.LeagueVisibility), Case.Visible) << Case.Visibility;
        EXPECT_EQ(int32(Data.LeagueJoinability), Case.Joinable) << Case.Admission;
        // The fraction is cut off and not rounded: 41.9 becomes 41.
        EXPECT_EQ(Data.TV, 41);
        EXPECT_EQ(Data.LeaderName, "Boss");
        EXPECT_EQ(Data.CurrentMemberCount, 1);
        EXPECT_EQ(Data.MaxMemberCount, 30);
        // Levels are shown one higher than stored: an armory level of 2 is shown as 3, and the
        // perks level, absent from the JSON, counts as 0 and is shown as 1.
        EXPECT_EQ(Data.ArmoryUpgradeData.Level, 3);
        EXPECT_EQ(Data.PerksUpgradeData.Level, 1);
    }
}

TEST_F(FLeagueManagerTest, MemberRowsShowCheckInsAndLeaveKickedMembersOut) {
    // Read once, so that every case is placed relative to the same moment. An hour ago counts as
    // checked in and two days ago does not, a time in the future does, and an empty or unreadable
    // text counts as never.
    const FDateTime Now = GetOrvexServerTime();
    const struct {
        const char* What;
        FString Status;
        FString LastCheckIn;
        bool bCheckedIn;
    } Cases[] = {
        {"never", "ACTIVE", "", false},
        {"garbled", "ACTIVE", "yesterday", false},
        {"an hour ago", "ACTIVE", (Now - FTimespan::FromHours(1)).ToIso8601(), true},
        {"two days ago", "ACTIVE", (Now - FTimespan::FromDays(2)).ToIso8601(), false},
        {"in the future", "ACTIVE", (Now + FTimespan::FromDays(3)).ToIso8601(), true},
        {"an applicant", "APPLIED", "", false},
        {"kicked", "INACTIVE", "", false},
    };
    // Starts from an empty roster so that rows and cases line up by index. This also needs the two
    // cases that are not ACTIVE to stay at the end of the table: the first five cases are the five
    // expected rows.
    Leagues().PlayerLeague.Members.clear();
    for (const auto& Case : Cases) {
        // The case's description doubles as the account id, so a row can be traced back to its
        // case.
        FOrvexLeagueMember Member{.account_id = Case.What, .role = "user", .status = Case.Status};
        Member.server_data.LastCheckIn = Case.LastCheckIn;
        Leagues().PlayerLeague.Members.push_back(Member);
    }
    std::vector<std::shared_ptr<FLeagueMemberData>> Members, Applicants;
    Leagues().GetLeagueMemberData(Members, Applicants);
    ASSERT_EQ(Members.size(), 5u);
    for (size_t Row = 0; Row < Members.size(); ++Row) {
        EXPECT_EQ(Members[Row]->CheckedIn, Cases[Row].bCheckedIn) << Cases[Row].What;
        EXPECT_EQ(Members[Row]->Rank, ELeagueRank::ELR_Member);
    }
    ASSERT_EQ(Applicants.size(), 1u);
    EXPECT_EQ(Applicants[0]->AccountID, "an applicant");
    // The lookup by account id ignores case. The local player was not put in the roster, so their
    // own rank is ELR_None.
    EXPECT_EQ(Leagues().GetMemberRank("AN HOUR AGO"), ELeagueRank::ELR_Member);
    EXPECT_EQ(Leagues().GetLocalPlayerRank(), ELeagueRank::ELR_None);
}

TEST_F(FLeagueManagerTest, SearchesFindByTagOrListThePublicLeaguesNotAppliedTo) {
    const FString Me = Profile().GetAccountId();
    // Builds a league with one active bot. The player is added only when MyStatus is not empty, so
    // an empty text means no relation to that league.
    const auto League = [&](const char* Id, const char* Tag, const char* Visibility, const char* MyStatus) {
        FLeagueProfile Profile;
        Profile.Data = {.id = Id, .tag = Tag};
        Profile.Data.server_data.Visibility = Visibility;
        Profile.Members = {{.account_id = "bot", .status = "ACTIVE"}};
        if (*MyStatus) Profile.Members.push_back({.account_id = Me, .status = MyStatus});
        return Profile;
    };
    // Three of the four fail the open listing for one reason each: HIDDEN is private, ASKED
    // already has the player's application, and NOID has no id. PUBLIC alone remains.
    Leagues().JoinableLeagues = {League("1", "PUBLIC", "ELV_Public", ""), League("2", "HIDDEN", "ELV_Private", ""),
                                 League("3", "ASKED", "ELV_Public", "APPLIED"), League("", "NOID", "ELV_Public", "")};
    std::vector<std::shared_ptr<FLeaguePublicData>> Results;
    Leagues().SearchLeagues(Results, "");
    ASSERT_EQ(Results.size(), 1u);
    // The result's ID carries the league's tag, not its internal id "1".
    EXPECT_EQ(Results[0]->ID, "PUBLIC");
    // The same vector is passed again, and its size of 1 shows that a search replaces earlier
    // results instead of adding to them.
    Leagues().SearchLeagues(Results, "HIDDEN");
    ASSERT_EQ(Results.size(), 1u) << "a private league is found by its tag";
    // Tags are matched exactly, unlike account ids, so the lower-case text finds nothing and the
    // previous result is cleared.
    Leagues().SearchLeagues(Results, "hidden");
    EXPECT_TRUE(Results.empty());
}
