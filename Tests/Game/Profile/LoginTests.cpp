/*
 * Follows a login through its stages by listening to the account manager's events. The fixture
 * launches the game and then attaches listeners that append to Events, while NoteOutcome gives out
 * callbacks that append to Outcomes; the tests compare these lists with what should have been
 * announced. A login authenticates, then gets its profile, then succeeds, and several tests break
 * it off on the way with a fault, a stall or a logout.
 */
#include "Online/PushNotifications.h"
#include "Profile/PlayerAccount.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* OnLoginPath = "/ssc/invoke/on_login";

class Login : public FOnlineGameFixture {
protected:
    Login() {
        Launch();
        Accounts().OnAuthenticated.Add(&Game(), [this] { Note("authenticated"); });
        Accounts().OnProfileUpdated.Add(&Game(), [this](UPlayerProfile*) { Note("profile"); });
        Accounts().OnLoginSucceeded.Add(&Game(), [this](const FOnLoginResponse&) { Note("succeeded"); });
        Accounts().OnLoginFailed.Add(&Game(), [this](const FString& Message) { Events.push_back(Message); });
    }

    // The suffix records whether m_bProfileReady was set at the moment of the event. A plain
    // "profile" followed by "succeeded, ready" thus fixes the order: the flag is raised between
    // the two.
    void Note(const FString& Event) { Events.push_back(Accounts().m_bProfileReady ? Event + ", ready" : Event); }
    void RunUntilState(ELoginState State) {
        RunUntil([&] { return Accounts().GetLoginState() == State; });
    }
    auto NoteOutcome() {
        return [this](bool bSucceeded) { Outcomes.push_back(bSucceeded); };
    }

    std::vector<FString> Events;
    std::vector<bool> Outcomes;
};

TEST_F(Login, AnnouncesEachStageOnceAndIgnoresASecondAttempt) {
    EXPECT_EQ(Accounts().GetAccountInfoText(), "No account currently loaded.");
    SetStoredDeviceUUID("stored-device");
    Accounts().LoginWithThisDevice();
    Accounts().LoginWithUUID("other-device");
    Accounts().LoginWithGameCenter(NoteOutcome());
    RunUntilState(ELoginState::LoggedIn);

    EXPECT_THAT(Events, ElementsAre("authenticated", "profile", "succeeded, ready"));
    // The single false belongs to the Game Center attempt, which is turned down because a login is
    // already under way.
    EXPECT_THAT(Outcomes, ElementsAre(false));
    RunUntil([] { return Game().IsOnlineReady(); });
    // The device id alone signs in, so the text, which developers show on screen, keeps only its last four letters.
    EXPECT_THAT(Accounts().GetAccountInfoText(), HasSubstr("\n           Device UUID: vice\n"));
    EXPECT_EQ(Profile().GetLoginCountForMonth(), 0) << "a day counts once its reward is claimed";
}

TEST_F(Login, CanBeginAgainAfterEitherStepHasFailed) {
    Backend.InjectFault({.Path = "/auth", .Status = 400, .Error = EServerError::InvalidData});
    Accounts().LoginWithThisDevice();
    RunUntilState(ELoginState::LoggedOut);
    EXPECT_EQ(Accounts().GetPlayerProfile(), nullptr);

    Backend.InjectFault({.Path = OnLoginPath, .Status = 400});
    Accounts().LoginWithThisDevice();
    RunUntilState(ELoginState::LoggedOut);
    // The first failure comes before authentication and the second after it, hence the one
    // "authenticated" between them. The second fault names no error, which reads as Unspecified.
    EXPECT_THAT(Events, ElementsAre("Login Failed: InvalidData", "authenticated", "Login Failed: Unspecified"));
    EXPECT_FALSE(Game().IsOnlineReady());

    LogIn();
    RunUntil([] { return Game().IsOnlineReady(); });
}

TEST_F(Login, DropsRepliesThatComeAfterALogout) {
    // The stall holds the reply back so that the logout falls between request and answer. Waiting
    // afterwards until nothing is outstanding matters, because the checks mean something only once
    // a late reply has had its chance.
    Backend.InjectFault({.Path = OnLoginPath, .Kind = EFault::Stall});
    Accounts().LoginWithThisDevice();
    RunUntil([&] { return Backend.CountRequests(OnLoginPath) == 1; });
    Accounts().Logout();
    Backend.ClearFaults();
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });

    Accounts().Relogin();
    Accounts().Logout();
    RunUntil([&] { return Backend.CountRequests("/access") == 2 && !FOutsideWait::IsAnyOutstanding(); });
    EXPECT_THAT(Events, ElementsAre("authenticated"));
    EXPECT_EQ(Accounts().GetLoginState(), ELoginState::NotInitialized);
}

TEST_F(Login, GoesThroughThePlatformOnlyWhenItNamesAPlayer) {
    FFakeGameCenter GameCenter;
    Accounts().LoginWithPlatformIdentity(NoteOutcome());
    RunUntilState(ELoginState::LoggedOut);
    EXPECT_EQ(GameCenter.DialogsPresented, 0);

    FFakeFacebook Facebook;
    // Without a user the Facebook attempt ends in false and raises no event, instead of falling
    // back to another way of logging in.
    Facebook.UserWhoLogsIn.reset();
    Accounts().LoginWithFacebook(NoteOutcome());
    RunUntilState(ELoginState::LoggedOut);
    EXPECT_THAT(Events, IsEmpty());

    Accounts().LoginWithGameCenter(NoteOutcome());
    RunUntil([&] { return GameCenter.DialogsPresented == 1; });
    GameCenter.CloseDialog(true);
    RunUntilState(ELoginState::LoggedIn);
    EXPECT_THAT(Outcomes, ElementsAre(false, false, true));
    EXPECT_TRUE(Accounts().GetPlayerAccount()->IsGameCenterLinked());
}

TEST_F(Login, RegistersAPushTokenOnceThereIsAnAccount) {
    const auto Registrations = [&] { return Backend.CountRequests("/notifications/register"); };
    GetRemoteNotificationTokenEvent().Broadcast({0x0A, 0xF1});
    // Each byte takes two hex digits, so 0x0A keeps its leading zero. The token came before the
    // login and is held until there is an account to register it for.
    EXPECT_EQ(Accounts().GetPushTokenHex(), "0AF1");
    LogIn();
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
    EXPECT_EQ(Registrations(), 1);

    GetRemoteNotificationTokenEvent().Broadcast({0x02});
    RunUntil([&] { return Registrations() == 2; });
}

TEST_F(Login, KeepsANewDisplayNameOnlyWhenItsSaveSucceeds) {
    Accounts().SetDisplayName("Nobody", NoteOutcome());
    LogIn();
    Accounts().SetDisplayName("Wren", NoteOutcome());
    RunUntil([&] { return Outcomes.size() == 2; });

    // A name that the back end turns down would be turned down again with every later save of the settings beside
    // it, so it is put back, and the player is told why.
    // Realtime's coming up fetches the profile once: that fetch is not the save that the fault is for.
    RunUntil([] { return Game().IsOnlineReady() && !FOutsideWait::IsAnyOutstanding(); });
    Events.clear();
    Backend.InjectFault({.Path = "/profiles", .Status = 400});
    Accounts().SetDisplayName("Lost", NoteOutcome());
    RunUntil([&] { return Outcomes.size() == 3; });
    // At 16 characters this is one over the limit.
    Accounts().SetDisplayName("Sixteen letters!", NoteOutcome());
    RunUntil([&] { return Outcomes.size() == 4; });
    EXPECT_THAT(Outcomes, ElementsAre(false, true, false, false));
    EXPECT_THAT(Events, IsEmpty());
    EXPECT_EQ(Profile().GetDisplayName(), "Wren");
    // Both refusals after the login raise a notice, whereas the attempt made while logged out gave
    // false without one.
    ASSERT_EQ(Platform.Notices.size(), 2u);
    EXPECT_EQ(Platform.Notices[1].Message, "The display name holds at most 15 characters.");

    bool bSaved = false;
    Profile().SetMusicVolume(0.25f);
    Profile().SaveProfileData([&](const FOrvexResponse& Response) { bSaved = Response.IsSuccess(); });
    RunUntil([] { return !FOutsideWait::IsAnyOutstanding(); });
    EXPECT_TRUE(bSaved) << "the settings saved after a refused name";

    // A new launch and login show that the name and the volume were kept beyond the session that
    // set them.
    Launch();
    LogIn();
    EXPECT_EQ(Profile().GetDisplayName(), "Wren");
    EXPECT_FLOAT_EQ(Profile().GetMusicVolume(), 0.25f);
}

}  // namespace
