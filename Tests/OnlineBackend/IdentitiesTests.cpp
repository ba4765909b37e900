/*
 * Signs players in through the platform's services, Game Center and Facebook, and passes their
 * proof on to the back end. SignIn drives the dialog side and gives the player's id; the identity
 * interface then starts or links an account with it. Fakes stand in for both services for as long
 * as a test holds them, and without them no service has a user.
 */
#include "IntegrationFixture.h"

using testing::HasSubstr;

namespace {

class Identities : public FScriptedIntegrationFixture {
protected:
    /// The id that a sign-in ends with. Meanwhile is what the player does, every frame.
    FString SignIn(
        std::string_view Service, bool bSilently, const std::function<void()>& Meanwhile = [] {}) {
        // An optional, because an empty id is a regular answer that means nobody signed in;
        // waiting for a text that is not empty would never end.
        std::optional<FString> Result;
        const auto OnClosed = [&Result](const FString& PlayerId) { Result = PlayerId; };
        FOnlineExternalUI& UI = IOnlineSubsystem::Get(Service)->GetExternalUIInterface();
        bSilently ? UI.LoginSilently(OnClosed) : UI.ShowLoginUI(OnClosed);
        RunUntil([&] {
            Meanwhile();
            return Result.has_value();
        });
        return *Result;
    }

    static IOnlineIdentity& Identity(std::string_view Service) {
        return IOnlineSubsystem::Get(Service)->GetIdentityInterface();
    }
};

TEST_F(Identities, ADesktopHasNoUserAnywhere) {
    for (const char* Service : {"", "FACEBOOK", "NULL"}) {
        // Joins the silent and the explicit result, so the comparison holds only if both are
        // empty.
        EXPECT_EQ(SignIn(Service, true) + SignIn(Service, false), "") << Service;
    }
    EXPECT_TRUE(Platform.Alerts.empty());
}

TEST_F(Identities, AnAutomaticLoginKeepsTheDialogForAnExplicitOne) {
    FFakeGameCenter GameCenter;
    FString LastError;
    Identity("").OnLoginComplete.Add([&](bool, const FString&, const FString& Error) { LastError = Error; });
    // Two silent attempts in a row must both give up without showing the dialog, which stays
    // available for the explicit login below.
    EXPECT_EQ(SignIn("", true) + SignIn("", true), "");
    EXPECT_THAT(LastError, HasSubstr("shoudln't right now"));
    EXPECT_EQ(GameCenter.DialogsPresented, 0);

    // Runs every frame, so it checks that the dialog is up and not yet answered, and closes it
    // once.
    const auto Accept = [&] {
        if (GameCenter.DialogsPresented == 1 && !GameCenter.bSignedIn) GameCenter.CloseDialog(true);
    };
    EXPECT_EQ(SignIn("", false, Accept), "G:1001");
    EXPECT_EQ(SignIn("", true), "G:1001");
    // Four logins have run by now, on a single handler.
    EXPECT_EQ(GameCenter.HandlersInstalled, 1);
}

TEST_F(Identities, GameCenterAndFacebookHandTheirProofToTheBackEnd) {
    FFakeGameCenter GameCenter;
    GameCenter.bSignedIn = true;
    FFakeFacebook Facebook;
    EXPECT_EQ(SignIn("FACEBOOK", false), "2002");
    Server.On("PUT /accounts/me/link", 200, "{'auth_token':{'token':'linked'}}");

    const std::pair<const char*, const char*> Cases[] = {{"", "'player_id':'G:1001'"},
                                                         {"FACEBOOK", "'facebook':'facebook-token'"}};
    for (const auto& [Service, Proof] : Cases) {
        IOnlineIdentity& Player = Identity(Service);
        // The index that the next request will get. The start may send several, and the first of
        // them has to carry the proof.
        const size_t First = Server.Requests().size();
        EXPECT_EQ(Await([&](auto Done) { Player.OrvexStartup(MakeLogin(Done)); }).Result, EOrvexResult::Success);
        EXPECT_THAT(Server.Requests().at(First).ShowBody(), HasSubstr(Proof));
        EXPECT_EQ(Await([&](auto Done) { Player.LinkToOrvexAccount(Done); }).Text, "linked");
        EXPECT_THAT(LastCall(), HasSubstr(Proof));
    }

    // The status 409 with this error code must come out as its own result, so a caller can tell an
    // account linked elsewhere from other failures.
    Server.On("PUT /accounts/me/link", 409, "{'orvex_error':5}");
    EXPECT_EQ(Await([](auto Done) { Identity("FACEBOOK").LinkToOrvexAccount(Done); }).Result,
              EOrvexResult::LinkAccountAlreadyExists);
    EXPECT_THAT(Log.GetText(), testing::Not(HasSubstr("/accounts/me/link")));
}

TEST_F(Identities, AnIdentityThatTheBackEndDoesNotKnowAlertsAndCompletes) {
    IOnlineIdentity& Null = Identity("NULL");
    EXPECT_EQ(Await([&](auto Done) { Null.OrvexStartup(MakeLogin(Done)); }).Result, EOrvexResult::ClientError);
    EXPECT_EQ(Await([&](auto Done) { Null.LinkToOrvexAccount(Done); }).Result, EOrvexResult::ClientError);
    // One alert for each of the two calls, besides the error that each completion receives.
    ASSERT_EQ(Platform.Alerts.size(), 2u);
    EXPECT_EQ(Platform.Alerts[0].Title, "OrvexStartup() Error");
}

}  // namespace
