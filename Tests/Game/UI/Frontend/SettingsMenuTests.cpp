/*
 * Drives the settings menu inside a running game with a test back end, and judges it by what
 * reaches the profile, the log and the request counts. The fixture loads the frontend map, goes
 * over to the menu and keeps a pointer to it, so a test starts with a menu that is ready and calls
 * its button handlers directly. Work that goes on after a tap has to be waited out before the
 * counts and labels are read. Platform services are played by local fake objects, which a test
 * declares when it needs the service to be there.
 */
#include "App/PerformanceSystem.h"
#include "Core/ConsoleVariables.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccount.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Store/StoreItemLibrary.h"
#include "Support/Engine/LogCapture.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Menus/SettingsMenu.h"

namespace {

constexpr const char* LinkPath = "/accounts/me/link";
constexpr const char* SavePath = "/profiles";

/// A player past the tutorials, in the settings menu.
class Settings : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override { Open(); }

    // Also called in the middle of a test, after Leave, to see what a newly opened menu shows. The
    // engine is launched only if there is none yet, and Menu is pointed at the menu now open.
    void Open() {
        if (!Engine) Launch();
        GEngine->LoadMap("Frontend");
        // Whichever menu follows the boot-up one will do, as long as it is ready; the transition
        // to the settings is asked for only then.
        WaitForAnyBut(EMenuType::EMT_BootupMenu);
        Menus().TransitionToMenu(EMenuType::EMT_SettingsMenu);
        WaitFor(EMenuType::EMT_SettingsMenu);
        Menu = Cast<USettingsMenu>(Menus().GetCurrentMenu());
    }

    // Menu is not cleared here, so it must not be used again until Open has set it anew.
    void Leave() {
        Menus().TransitionToPrevMenu();
        WaitForAnyBut(EMenuType::EMT_SettingsMenu);
    }

    static UMenuManager& Menus() { return *Game().GetMenuMgr(); }

    // No current menu counts as not ready, so the waits below can poll while one menu gives way to
    // the next.
    static bool IsReady(const UMenuBase* Current) {
        return Current && Current->GetBuildState() == EMenuBuildState::Ready && Current->GetInputGates().empty();
    }
    void WaitFor(EMenuType Type) {
        RunUntil([Type] { return Menus().GetCurrentMenuType() == Type && IsReady(Menus().GetCurrentMenu()); });
    }
    void WaitForAnyBut(EMenuType Type) {
        RunUntil([Type] { return Menus().GetCurrentMenuType() != Type && IsReady(Menus().GetCurrentMenu()); });
    }

    bool IsOverlayUp() const { return Menus().GetMenuLoadingWidget()->IsInViewport(); }
    /// Until the overlay is gone and no request is out, twice over, since a completion may send the next.
    void Settle() {
        // With a single round, a request sent just after the first one completed would be missed:
        // the short run lets it go out, and the second round waits for it. Nothing is checked
        // after the last run, so a longer chain would need more rounds.
        for (int32 Round = 0; Round < 2; ++Round) {
            RunUntil([this] { return !IsOverlayUp() && !FOutsideWait::IsAnyOutstanding(); });
            Engine->Run(0.1f);
        }
    }

    TObjectPtr<USettingsMenu> Menu;
    // Gathers text for the whole test, so a check on one tap alone has to compare with a copy
    // taken before it.
    FLogCapture Log;
};

TEST_F(Settings, OpensWithTheProfileAndTheDevice) {
    const FSettingsMenuData& Shown = Menu->GetSettings();
    EXPECT_EQ(Shown.MasterVolume, 1.0f);
    EXPECT_EQ(Shown.MusicVolume, 1.0f);
    EXPECT_TRUE(Shown.bDamageNumbersShown);
    EXPECT_TRUE(Shown.bChatPreview);
    EXPECT_FALSE(Shown.bPushNotifications);
    Leave();

    // A device that cannot show damage text opens the toggle off, and a change still reaches the profile.
    FConsoleVariable::Find("r.DamageTextSupported")->Set(0);
    // The new value counts once it has been cached, so this must come between setting the variable
    // and opening the menu.
    UPerformanceSystem::CacheConsoleVariables();
    Open();
    EXPECT_FALSE(Menu->GetSettings().bDamageNumbersShown);
    // The toggle opens off because of the device, while the profile still holds true. Opening the
    // menu must not write the device's limit into the profile.
    EXPECT_TRUE(Profile().GetShouldShowDamageText());
    Menu->DamageNumbersCheckStateChanged(false);
    EXPECT_FALSE(Profile().GetShouldShowDamageText());
    // The variable is found through a static lookup and does not belong to the fixture, so it is
    // put back by hand, and cached again, for whatever runs next.
    FConsoleVariable::Find("r.DamageTextSupported")->Set(1);
    UPerformanceSystem::CacheConsoleVariables();
}

TEST_F(Settings, SavesOnceOnLeavingAndLeavesAlsoWhenTheSaveFails) {
    // Counted from here, since requests to this path may have gone out before the menu opened.
    // Leaving saves once even though nothing was changed.
    const int32 Before = Backend.CountRequests(SavePath);
    Leave();
    EXPECT_EQ(Backend.CountRequests(SavePath), Before + 1);

    Open();
    Menu->MasterVolumeChanged(0.25f);
    Menu->NotificationsCheckStateChanged(true);
    // Must be in place before Leave, which is what sends the save.
    Backend.InjectFault({.Path = SavePath, .Status = 400});
    Leave();
    // One save for each of the two visits: the refused one is counted and is not sent a second
    // time. Leave has returned by now, so the refusal did not hold the player in the menu, and the
    // changed values stay in the local profile.
    EXPECT_EQ(Backend.CountRequests(SavePath), Before + 2);
    EXPECT_EQ(Profile().GetMasterVolume(), 0.25f);
    EXPECT_TRUE(Profile().GetShouldShowPushNotifications());
}

TEST_F(Settings, LinksFacebookAndThenShowsTheName) {
    FFakeFacebook Facebook;
    // With nobody to log in, the login ends as cancelled, and no link request may follow from it.
    Facebook.UserWhoLogsIn.reset();
    Menu->FacebookConnectButtonClicked();
    Settle();
    EXPECT_FALSE(IsOverlayUp()) << "a cancelled login hides the overlay";
    EXPECT_EQ(Backend.CountRequests(LinkPath), 0);

    Facebook.UserWhoLogsIn = FFacebookUser{"2002", "Wren Ashby", "facebook-token"};
    Menu->FacebookConnectButtonClicked();
    Settle();
    EXPECT_FALSE(IsOverlayUp());
    EXPECT_TRUE(Accounts().GetPlayerAccount()->IsFacebookLinked());
    EXPECT_EQ(Menu->GetFacebookConnectID().ToString(), "Connected as Wren Ashby");

    // The account is linked by now, so this tap asks for the opposite. It is answered in the log
    // alone, and the count of link requests stays at 1.
    Menu->FacebookConnectButtonClicked();
    Settle();
    EXPECT_EQ(Backend.CountRequests(LinkPath), 1);
    EXPECT_THAT(Log.GetText(), testing::HasSubstr("Unlinking isn't supported just yet."));

    // Reopened, the menu shows the link it has.
    Leave();
    Open();
    EXPECT_EQ(Menu->GetFacebookConnectID().ToString(), "Connected as Wren Ashby");
}

TEST_F(Settings, ASignedInServiceLinksAtOnceAndAnotherAccountsIsNamed) {
    // A second player on the same back end, signed in from a device of its own, so that the
    // Facebook account already has an owner when the menu tries to link it.
    FTestPlayer Other(Backend.GetUrl());
    Other.SignIn("device-2");
    ASSERT_TRUE(Other.Send("put", LinkPath, FJsonObject{{"facebook", "facebook-token"}}).IsOk())
        << "the other player takes the Facebook account first";

    FFakeFacebook Facebook;
    // A user who is already signed in lets the tap go straight to the link request, without a
    // login in between.
    Facebook.User = Facebook.UserWhoLogsIn;
    Menu->FacebookConnectButtonClicked();
    Settle();
    // Both players' requests are counted: the first is the other player's own link, the second is
    // the one this tap sent and the back end refused.
    EXPECT_EQ(Backend.CountRequests(LinkPath), 2);
    EXPECT_FALSE(Accounts().GetPlayerAccount()->IsFacebookLinked());
    EXPECT_THAT(Log.GetText(), testing::HasSubstr("already exists for the\nWren Ashby\n Facebook account"));
    EXPECT_EQ(Menu->GetFacebookConnectID().ToString(), "Connect Facebook");

    FFakeGameCenter GameCenter;
    GameCenter.bSignedIn = true;
    Menu->GameCenterConnectButtonClicked();
    // The wait is itself the check that the link came about, since it ends only when the account
    // says so.
    RunUntil([] { return Accounts().GetPlayerAccount()->IsGameCenterLinked(); });
    EXPECT_EQ(Menu->GetGamecenterConnectID().ToString(), "Connected as Wren");
}

TEST_F(Settings, AchievementsOpenThePlatformScreenOrSayThatThereAreNone) {
    FFakeGameCenter GameCenter;
    // The result is checked with no game time in between, so the handler has to answer within the
    // call.
    Menu->AchievementsButtonClicked();
    EXPECT_EQ(GameCenter.AchievementScreensShown, 0);
    EXPECT_THAT(Log.GetText(), testing::HasSubstr("No achievements are available."));

    GameCenter.bSignedIn = true;
    const FString Before = Log.GetText();
    Menu->AchievementsButtonClicked();
    EXPECT_EQ(GameCenter.AchievementScreensShown, 1);
    EXPECT_EQ(Log.GetText(), Before) << "nothing to say when the screen opened";
}

TEST_F(Settings, RestoreCompletesWhatWasPaidAndNeverAnswered) {
    FFakeStore Store;
    // The fake store holds no unfinished purchase yet, which gives the message for an empty
    // restore.
    Menu->RestorePurchasesButtonClicked();
    EXPECT_THAT(Log.GetText(), testing::HasSubstr("There are no purchases to restore."));

    // The platform prices the gem pouch, and then holds one that was paid and never answered for.
    Store.Products = {{"talvorn.gempouch", "$2", 1.99f, "EUR"}};
    UStoreItemLibrary& Library = *Game().m_StoreItemLibrary;
    // The product was added after the store had been set up, so the library has to fetch again.
    // The wait below ends when the pouch is among the main store's items, and only then is an
    // unfinished purchase of it put in place.
    Library.RefreshStores(true, {});
    RunUntil([&] {
        return std::ranges::any_of(Library.GetStoreItems(EStoreType::Main),
                                   [](const UStoreItemData* Item) { return Item->uniqueKey.ToString() == "GemPouch"; });
    });
    Store.Unfinished = {{"talvorn.gempouch", "$2", 1.99f, "EUR", "paid-earlier"}};
    // The receipt carries the same transaction and product ids as the unfinished purchase, so the
    // back end can match the two.
    Receipts.Issue("paid-earlier", "talvorn.gempouch");
    const int32 Gems = Profile().GetHardCurrency();
    Menu->RestorePurchasesButtonClicked();
    // The transaction has to be completed towards the platform, and once only. Settle then lets
    // the remaining requests finish before the balance is compared: 100 gems more than before the
    // tap.
    RunUntil([&] { return Store.CompletedTransactions.size() == 1; });
    Settle();
    EXPECT_EQ(Profile().GetHardCurrency(), Gems + 100);
}

TEST_F(Settings, ALinkToAServiceThatThisCopyLacksSaysSo) {
    const struct {
        const char* What;
        void (USettingsMenu::*Tap)();
    } Cases[] = {{"Facebook", &USettingsMenu::FacebookConnectButtonClicked},
                 {"Game Center", &USettingsMenu::GameCenterConnectButtonClicked}};
    // Neither fake service is declared in this test, and that is what makes both of them
    // unavailable.
    for (const auto& Case : Cases) {
        const FString Before = Log.GetText();
        (Menu->*Case.Tap)();
        Settle();
        // Only the text added since the tap is searched, so a message from an earlier tap cannot
        // satisfy the check.
        EXPECT_THAT(Log.GetText().substr(Before.size()),
                    testing::HasSubstr(fmt::format("{} is not available in this copy of the game", Case.What)));
    }
    EXPECT_EQ(Backend.CountRequests(LinkPath), 0);
    EXPECT_FALSE(IsOverlayUp());
}

TEST_F(Settings, TheKillSwitchStopsBothLinks) {
    Game().m_OnlineGameDataManager->m_PrivateImp->OrvexEnvironment.DisableAccountLinking = true;
    FFakeFacebook Facebook;
    FFakeGameCenter GameCenter;
    // Both services could link if they were allowed to, one through a login and the other at once,
    // so a count of 0 is owed to the switch.
    GameCenter.bSignedIn = true;
    Menu->FacebookConnectButtonClicked();
    Menu->GameCenterConnectButtonClicked();
    Settle();
    EXPECT_EQ(Backend.CountRequests(LinkPath), 0);
    EXPECT_FALSE(IsOverlayUp());
    EXPECT_THAT(Log.GetText(), testing::HasSubstr("Linking accounts is switched off for now."));
}

}  // namespace
