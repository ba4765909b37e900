/*
 * Starts the game against a fake back end and follows it from the boot screen to the first menu.
 * Faults are injected before the start, so that a login or a tutorial fight fails, and the popup
 * that comes up is tapped to send the request again. The requests the back end has counted tell
 * whether the retry was sent, and sent once. Other tests run the boot through and then work on the
 * top bar and its notifications.
 */
#include "Core/Paths.h"
#include "Profile/PlayerAccount.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/AchievementManager.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/PlayerNotification.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Panels.h"
#include "UI/TextBlock.h"

#include <filesystem>
#include <regex>

namespace {

/// A start from the boot screen, for a new player or for one past the tutorials.
template <class TPlayer>
class TBoot : public TPlayer {
protected:
    // Returns without waiting for the boot to end, so faults and command line options have to be
    // set before it and the tests wait for what they need. The base depends on the template
    // argument, which is why its members are named through TPlayer.
    void Start() {
        TPlayer::Launch();
        GEngine->LoadMap("Frontend");
    }

    void TapInPopup(std::string_view Button) {
        const auto& Popups = TPlayer::Game().GetPopupMgr()->GetPopupQueue();
        // Being in the queue is not enough: the tap waits until the first popup is built. The
        // condition looks at the queue afresh whenever it is asked, so the popup may come later
        // than this call.
        TPlayer::RunUntil([&] { return !Popups.empty() && Popups[0]->GetBuildState() == EMenuBuildState::Ready; });
        Tap(Button);
    }
};

using FirstBoot = TBoot<FOnlineGameFixture>;

// A refused start of the first fight would leave the boot screen up for ever: the player is offered another try.
TEST_F(FirstBoot, ARefusedTutorialFightCanBeAskedForAgain) {
    Backend.InjectFault({.Path = "/ssc/invoke/start_tutorial_battle", .Status = 400});
    Start();
    TapInPopup("Button1");
    RunUntil([] { return GetGameWorld() && GetGameWorld()->GetMapName() == "TutorialFirstFight_GAME"; });
    // The refused request counts as well: one that failed and one sent by the popup's button.
    EXPECT_EQ(Backend.CountRequests("/ssc/invoke/start_tutorial_battle"), 2);
}

class Boot : public TBoot<FOnlineGamePastTutorialsFixture> {
protected:
    // The home button belongs to the top bar and may be there first, so another second passes
    // before the boot menu has to be gone.
    void WaitForFirstMenu() {
        RunUntil([] { return UGameViewportClient::Get()->FindWidget("mHomeBtn") != nullptr; });
        Engine->Run(1);
        EXPECT_NE(Game().GetMenuMgr()->GetCurrentMenuType(), EMenuType::EMT_BootupMenu);
    }

    // The widget has to be there and be a text block, so wait for the menu first. A path with a
    // dot, as in "SoftCurrencyAmount.MyTextBlock", reaches into a nested widget.
    static FString TextOf(std::string_view Path) {
        return Cast<UTextBlock>(UGameViewportClient::Get()->FindWidget(Path))->GetText().ToString();
    }

    /// The boot screen's status lines so far.
    static std::vector<FString> StatusLines() {
        std::vector<FString> Lines;
        // Before the boot screen is up there is no log, and the empty list keeps a waiting test
        // waiting.
        if (const auto* Log = Cast<UPanelWidget>(UGameViewportClient::Get()->FindWidget("Log"))) {
            for (UWidget* Line : Log->GetAllChildren())
                Lines.push_back(Cast<UQuorlTextWidget>(Line)->GetText().ToString());
        }
        return Lines;
    }
};

TEST_F(Boot, TheScreenShowsOnlyTheEndOfTheAccountsIdWhichIsKeptWholeForTheOwnerAlone) {
    FCommandLine::Set(FCommandLine::Get() + " accountUUID=RANDOM");
    Start();
    // The third line is read below, so three have to be there.
    RunUntil([] { return StatusLines().size() >= 3; });
    const FString Stored = GetStoredDeviceUUID();
    ASSERT_TRUE(std::regex_match(Stored, std::regex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"))) << Stored;
    // An id that ends in "89AB" is shown as "...89AB".
    EXPECT_EQ(StatusLines()[2], "Logging in with UUID: ..." + Stored.substr(Stored.size() - 4));
    EXPECT_EQ(std::filesystem::status(FPaths::UserDir() / "Stored/Quorl.json").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    WaitForFirstMenu();
    EXPECT_EQ(Accounts().GetPlayerAccount()->GetUUID(), Stored);
}

TEST_F(Boot, APlayerWhoIsOnlineAlreadyGoesOnOnceWhateverTheEventsSay) {
    // The login is over before the boot screen loads, so the screen cannot count on an event that
    // is still to come.
    LogIn();
    RunUntil([] { return Game().IsOnlineReady(); });
    GEngine->LoadMap("Frontend");
    RunUntil([] { return Game().GetMenuMgr()->GetPersistentMenu() != nullptr; });
    const UPersistentMenu* TopBar = Game().GetMenuMgr()->GetPersistentMenu();
    // One more event after the boot has gone on. The same top bar afterwards, compared by address,
    // shows that the way to the menus was not taken twice.
    Game().m_OnOnlineReady.Broadcast();
    WaitForFirstMenu();
    EXPECT_EQ(Game().GetMenuMgr()->GetPersistentMenu(), TopBar);
}

TEST_F(Boot, ANotificationLetGoOverItselfStillLeavesAndTheNextOneComes) {
    Start();
    WaitForFirstMenu();
    auto* Notification = Cast<UPlayerNotification>(UGameViewportClient::Get()->FindWidget("mPlayerNotification"));
    const auto ShowOne = [&] {
        Profile().GetAchievementManager()->OnAchievementClaimable.Broadcast({});
        RunUntil([&] { return Notification->GetVisibility() == EVisibility::Visible; });
    };
    ShowOne();
    // Shown, the notification is shifted to the left, a negative X; at 0 it is away.
    const float Open = Notification->RenderTranslation.X;
    ASSERT_LT(Open, 0.0f);

    // The notification follows the finger, which is lifted where it lies.
    const FVector2D From = CenterOf("mPlayerNotification");
    Drag(From, From + FVector2D{40, 0});
    Engine->Run(1);
    EXPECT_EQ(Notification->RenderTranslation.X, 0.0f);
    ShowOne();
    EXPECT_EQ(Notification->RenderTranslation.X, Open);
}

TEST_F(Boot, ARefusedLoginCanBeTriedAgain) {
    Backend.InjectFault({.Path = "/auth", .Status = 400});
    Start();
    TapInPopup("Button1");
    WaitForFirstMenu();
    EXPECT_EQ(Backend.CountRequests("/auth"), 2) << "the tap tries again, and once";
}

TEST_F(Boot, TheServerErrorPopupSendsItsRequestAgain) {
    Backend.InjectFault({.Path = "/ssc/invoke/on_login", .Kind = EFault::Drop, .Count = FFault::Always});
    Start();
    RunUntil([] { return !Game().GetPopupMgr()->GetPopupQueue().empty(); });
    // The fault drops the request however often it is sent, so it has to be lifted before the tap,
    // or the new try would fail as well.
    Backend.ClearFaults();
    TapInPopup("mCloseBtn");
    WaitForFirstMenu();
}

TEST_F(Boot, TheTopBarFollowsTheWalletAndMergesAFloodOfNotifications) {
    Start();
    WaitForFirstMenu();
    SetProgress("{'collection': {'currencies': {'SoftCurrency': 12345}}}");
    EXPECT_EQ(TextOf("SoftCurrencyAmount.MyTextBlock"), "12,345");

    // The first takes the headline in the singular. The two that come while it is up are merged,
    // and the plural follows within 4 s.
    for (int32 Count = 0; Count < 3; ++Count) Profile().GetAchievementManager()->OnAchievementClaimable.Broadcast({});
    EXPECT_EQ(TextOf("Headline"), "Achievement Earned");
    Engine->Run(4);
    EXPECT_EQ(TextOf("Headline"), "Achievements Earned");
}

}  // namespace
