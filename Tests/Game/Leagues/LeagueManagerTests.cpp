#include "Leagues/LeagueManager.h"
#include "Profile/LoginResponse.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"

namespace {

class FLeagueManagerTest : public FOnlineGamePastTutorialsFixture {
protected:
    FLeagueManagerTest() {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
    }

    static ULeagueManager& Leagues() { return *Profile().GetLeagueManager(); }

    /// Runs until the sync completes, and gives its result.
    EOrvexResult Sync() {
        std::optional<EOrvexResult> Result;
        Leagues().RequestSync(
            FOrvexResponseDelegate([&](const FOrvexResponse& Response) { Result = Response.Result; }));
        RunUntil([&] { return Result.has_value(); });
        return *Result;
    }

    void Refuse(std::string_view Function) {
        Backend.InjectFault({.Path = fmt::format("/ssc/invoke/{}", Function), .Status = 400});
    }

    int32 Requests(std::string_view Function) const {
        return Backend.CountRequests(fmt::format("/ssc/invoke/{}", Function));
    }
};

FString Member(std::string_view AccountId, std::string_view Status, std::string_view Characters = "{}") {
    return fmt::format(
        "{{'account_id': '{}', 'status': '{}', 'role': 'user', "
        "'profile': {{'data': {{'displayName': 'Bot'}}, 'server_data': {{'accountLevel': 7, "
        "'collection': {{'characterArr': {}}}}}}}}}",
        AccountId, Status, Characters);
}

}  // namespace

TEST(LeagueRanks, FollowTheRoleTextsExactly) {
    const struct {
        const char* Role;
        ELeagueRank Rank;
    } Cases[] = {{"user", ELeagueRank::ELR_Member},   {"officer", ELeagueRank::ELR_Officer},
                 {"leader", ELeagueRank::ELR_Leader}, {"Leader", ELeagueRank::ELR_None},
                 {"member", ELeagueRank::ELR_None},   {"", ELeagueRank::ELR_None}};
    for (const auto& Case : Cases) EXPECT_EQ(ULeagueManager::RankFromRole(Case.Role), Case.Rank) << Case.Role;

    for (const ELeagueRank Rank : {ELeagueRank::ELR_Member, ELeagueRank::ELR_Officer, ELeagueRank::ELR_Leader}) {
        EXPECT_EQ(ULeagueManager::RankFromRole(ULeagueManager::RoleFromRank(Rank)), Rank);
    }
    EXPECT_EQ(ULeagueManager::RoleFromRank(ELeagueRank::ELR_Pending), "");
    EXPECT_EQ(ULeagueManager::RoleFromRank(ELeagueRank::ELR_None), "");
}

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
    EXPECT_EQ(ULeagueManager::ParseLeagueMember(QuotedJson("[1, 2]")).account_id, "");
}

TEST(LeagueMembers, AnUpdateReplacesTheSameAccountWhateverItsCase) {
    ULeagueManager& Manager = *NewObject<ULeagueManager>();
    Manager.UpdateMemberFromValue(QuotedJson(Member("abc", "APPLIED")));
    Manager.UpdateMemberFromValue(QuotedJson(Member("ABC", "ACTIVE")));
    ASSERT_EQ(Manager.PlayerLeague.Members.size(), 1u);
    EXPECT_EQ(Manager.PlayerLeague.Members[0].status, "ACTIVE");

    Manager.UpdateMemberFromValue(QuotedJson(Member("other", "ACTIVE")));
    EXPECT_EQ(Manager.PlayerLeague.Members.size(), 2u);
}

TEST_F(FLeagueManagerTest, EveryLoginReplacesTheLeagueUntilDeinitialized) {
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::JoinableLeaguesNeeded);
    EXPECT_EQ(Leagues().GlobalData.PerkResetCost, GameData().GetGlobalGameData().LeagueData.PerkResetCost);

    FOnLoginResponse InLeague;
    InLeague.LeagueResponse.JoinedLeague = QuotedJson("{'Data': {'id': 'L1', 'tag': 'ABCDEF'}, 'Members': [" +
                                                      Member("a1", "ACTIVE", "{'Tarnex_A': {}}") + "]}")
                                               .AsObject();
    Accounts().OnLoginSucceeded.Broadcast(InLeague);
    EXPECT_EQ(Leagues().PlayerLeague.Data.tag, "ABCDEF");
    ASSERT_EQ(Leagues().PlayerLeague.Members.size(), 1u);
    EXPECT_EQ(Leagues().PlayerLeague.Members[0].profile.server_data.collection.characterArr.size(), 1u);
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::LeagueProfileNeeded);

    Leagues().SyncState = ELeagueManagerSyncState::FullySynced;
    Accounts().OnLoginSucceeded.Broadcast(FOnLoginResponse{});
    EXPECT_FALSE(Leagues().IsInLeague());
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::JoinableLeaguesNeeded);

    Leagues().Deinitialize();
    Accounts().OnLoginSucceeded.Broadcast(InLeague);
    EXPECT_FALSE(Leagues().IsInLeague());
}

TEST_F(FLeagueManagerTest, WaitersOfOneSyncAreAnsweredTogetherAndOnce) {
    WillReply("get_joinable_leagues", "[{'Data': {'id': 'L1', 'tag': 'AAAAAA', 'recruitment_state': 'free'}}]", 2);
    int32 Answers = 0;
    for (int32 Waiter = 0; Waiter < 2; ++Waiter) {
        Leagues().RequestSync(FOrvexResponseDelegate([&](const FOrvexResponse& Response) {
            EXPECT_TRUE(Response.IsSuccess());
            ++Answers;
        }));
    }
    RunUntil([&] { return Answers == 2 && Requests("get_joinable_leagues") == 2; });
    Engine->Step();
    EXPECT_EQ(Answers, 2);
    ASSERT_EQ(Leagues().JoinableLeagues.size(), 1u);
    EXPECT_EQ(Leagues().JoinableLeagues[0].Data.tag, "AAAAAA");
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::FullySynced);

    EXPECT_EQ(Sync(), EOrvexResult::Success);
    EXPECT_EQ(Requests("get_joinable_leagues"), 2);
}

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

TEST_F(FLeagueManagerTest, ALeagueIsAdoptedOnlyWhereThePlayerIsActive) {
    const FString Me = Profile().GetAccountId();
    for (const char* Status : {"APPLIED", "ACTIVE"}) {
        Leagues().PlayerLeague = {};
        Leagues().SyncState = ELeagueManagerSyncState::AssociatedLeaguesNeeded;
        const int32 RostersBefore = Requests("get_league_roster");
        WillReply("get_leagues_for_player", "[{'id': 'L1'}, {'id': 'L2'}, {'id': 'L3'}]");
        WillReply("get_league_roster",
                  fmt::format("{{'threatValue': 12.5, 'members': [{}, {}]}}", Member("someone", "ACTIVE"),
                              Member(Me, Status)),
                  3);
        EXPECT_EQ(Sync(), EOrvexResult::Success) << Status;
        EXPECT_EQ(Requests("get_league_roster") - RostersBefore, 3) << Status;
        EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::FullySynced) << Status;
        EXPECT_EQ(Leagues().IsInLeague(), FString(Status) == "ACTIVE") << Status;
        EXPECT_EQ(Leagues().PlayerLeague.Members.size(), Leagues().IsInLeague() ? 2u : 0u) << Status;
    }
}

TEST_F(FLeagueManagerTest, AProfileSyncBringsTheRaidsWithTheirDamageSorted) {
    Leagues().PlayerLeague.Data.id = "L1";
    Leagues().SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
    WillReply("get_league_profile",
              "{'Data': {'id': 'L1', 'name': 'Ours'}, 'ProgressionData': {'server_data': {'LeagueCoins': 500}}, "
              "'Members': [" +
                  Member("a1", "ACTIVE", "{'Tarnex_A': {'id': 'Tarnex_A'}}") + "]}");
    WillReply("get_raid_instances",
              "{'raid_instances': [{'unique_key': 'R1', 'server_data': {'FightRecords': [{'PlayerRecords': ["
              "{'AccountID': 'a', 'TotalDamageDealt': 5}, {'AccountID': 'b', 'TotalDamageDealt': 50}]}]}}]}");
    EXPECT_EQ(Sync(), EOrvexResult::Success);
    EXPECT_EQ(Leagues().PlayerLeague.Data.name, "Ours");
    EXPECT_EQ(Leagues().GetLeagueCoins(), 500);
    ASSERT_EQ(Leagues().PlayerLeague.Members.size(), 1u);
    EXPECT_EQ(Leagues().PlayerLeague.Members[0].profile.server_data.collection.characterArr.size(), 1u);
    ASSERT_EQ(Leagues().RaidInstances.size(), 1u);
    EXPECT_EQ(Leagues().RaidInstances[0].server_data.FightRecords[0].PlayerRecords[0].AccountID, "b");
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::FullySynced);
}
