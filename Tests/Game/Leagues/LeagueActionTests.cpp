#include "Leagues/LeagueManager.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"

namespace {

class FLeagueActionTest : public FOnlineGamePastTutorialsFixture {
protected:
    FLeagueActionTest() {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        SetProgress("{'collection': {'currencies': {'SoftCurrency': 5000, 'HardCurrency': 500}}}");
    }

    static ULeagueManager& Leagues() { return *Profile().GetLeagueManager(); }

    /// Runs until the action completes, and gives its result.
    EOrvexResult Run(const std::function<void(FOrvexResponseDelegate)>& Action) {
        std::optional<EOrvexResult> Result;
        int32 Calls = 0;
        Action(FOrvexResponseDelegate([&](const FOrvexResponse& Response) {
            Result = Response.Result;
            ++Calls;
        }));
        RunUntil([&] { return Result.has_value(); });
        Engine->Step();
        EXPECT_EQ(Calls, 1);
        return *Result;
    }

    EOrvexResult Sync() {
        return Run([](FOrvexResponseDelegate Done) { Leagues().RequestSync(Done); });
    }

    static const FOrvexLeagueMember* Find(std::string_view Role, std::string_view Status = "ACTIVE") {
        for (const FOrvexLeagueMember& Member : Leagues().PlayerLeague.Members) {
            if (Member.role == Role && Member.status == Status && Member.account_id != Profile().GetAccountId()) {
                return &Member;
            }
        }
        return nullptr;
    }

    static FLeagueCreateData Settings() {
        return {.Name = "Ours", .IconName = "LeagueIcon_02", .LanguageName = "English", .IntroMessage = "Hi"};
    }
};

}  // namespace

TEST_F(FLeagueActionTest, APlayerJoinsChecksInAndLeaves) {
    ASSERT_EQ(Sync(), EOrvexResult::Success);
    ASSERT_EQ(Leagues().JoinableLeagues.size(), 3u);

    EXPECT_EQ(Run([](auto Done) { Leagues().JoinOrApplyToLeague("NOSUCH", Done); }), EOrvexResult::ClientError);
    ASSERT_EQ(Run([](auto Done) { Leagues().JoinOrApplyToLeague("IRNVGD", Done); }), EOrvexResult::Success);
    EXPECT_EQ(Leagues().PlayerLeague.Data.tag, "IRNVGD");
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::LeagueProfileNeeded);
    ASSERT_EQ(Sync(), EOrvexResult::Success);
    const FOrvexLeagueMember* Leader = Find("leader");
    ASSERT_NE(Leader, nullptr);
    EXPECT_EQ(Leader->profile.server_data.collection.characterArr.size(), 3u);
    EXPECT_FALSE(Leader->server_data.MercenarySlots.empty());

    const int32 Coins = Leagues().GetLeagueCoins();
    ASSERT_EQ(Run([](auto Done) { Leagues().CheckIntoLeague(Done); }), EOrvexResult::Success);
    EXPECT_FALSE(Leagues().PlayerLeague.Members.back().server_data.LastCheckIn.empty());
    EXPECT_EQ(Run([](auto Done) { Leagues().CheckIntoLeague(Done); }), EOrvexResult::InvalidDataOperation);
    Leagues().SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
    ASSERT_EQ(Sync(), EOrvexResult::Success);
    EXPECT_EQ(Leagues().GetLeagueCoins(), Coins + 500);

    ASSERT_EQ(Run([](auto Done) { Leagues().LeaveLeague(Done); }), EOrvexResult::Success);
    EXPECT_FALSE(Leagues().IsInLeague());
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::FullySynced);
    EXPECT_EQ(Leagues().JoinableLeagues.size(), 3u);
}

TEST_F(FLeagueActionTest, AFounderRunsTheLeague) {
    FLeagueCreateData Data = Settings();
    Data.Visibility = ELeagueVisibility::ELV_Private;
    ASSERT_EQ(Run([&](auto Done) { Leagues().CreateLeague(Data, Done); }), EOrvexResult::Success);
    const FJsonValue Sent = Backend.GetLastArguments("create_league");
    EXPECT_EQ(Sent["recruitment_state"].AsString(), "closed");
    EXPECT_EQ(Sent["server_data"]["Visibility"].AsString(), "ELV_Private");
    EXPECT_EQ(Profile().GetCurrencyAmount(ECurrencyType::SoftCurrency), 4000);
    EXPECT_EQ(Profile().GetCurrencyAmount(ECurrencyType::HardCurrency), 450);
    EXPECT_EQ(Leagues().SyncState, ELeagueManagerSyncState::FullySynced);
    ASSERT_EQ(Leagues().PlayerLeague.Members.size(), 4u);

    Data.Visibility = ELeagueVisibility::ELV_Public;
    Data.IntroMessage = "Welcome";
    ASSERT_EQ(Run([&](auto Done) { Leagues().EditLeague(Data, Done); }), EOrvexResult::Success);
    EXPECT_EQ(WriteJson(Backend.GetLastArguments("edit_league_data")["server_data"]),
              R"({"IntroMessage":"Welcome","Visibility":"ELV_Public"})");
    EXPECT_EQ(Leagues().PlayerLeague.Data.recruitment_state, "free");
    EXPECT_EQ(Leagues().PlayerLeague.Data.server_data.IntroMessage, "Welcome");

    const FString Bot = Find("user")->account_id;
    ASSERT_EQ(Run([&](auto Done) { Leagues().PromoteMember(ToUpper(Bot), Done); }), EOrvexResult::Success);
    EXPECT_NE(Find("officer"), nullptr) << "the new rank shows at once";
    ASSERT_EQ(Run([&](auto Done) { Leagues().DemoteMember(Bot, Done); }), EOrvexResult::Success);
    EXPECT_EQ(Find("officer"), nullptr);

    ASSERT_EQ(Run([&](auto Done) { Leagues().KickMember(Bot, Done); }), EOrvexResult::Success);
    EXPECT_NE(Find("user", "INACTIVE"), nullptr) << "a kicked member keeps the record of the reply";
}

TEST_F(FLeagueActionTest, RanksThatCannotMoveSendNothing) {
    ASSERT_EQ(Run([&](auto Done) { Leagues().CreateLeague(Settings(), Done); }), EOrvexResult::Success);
    const FString Me = Profile().GetAccountId();
    const FString Bot = Find("user")->account_id;
    const struct {
        const char* What;
        bool bPromote;
        FString AccountId;
    } Cases[] = {{"promoting the leader", true, Me},
                 {"demoting a member", false, Bot},
                 {"promoting a stranger", true, "000000000000000000000000"}};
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
