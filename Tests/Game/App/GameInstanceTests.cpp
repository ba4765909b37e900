/*
 * Drives the game instance through start-up, play and restart against a loopback server and a fake
 * phone. Start runs the start-up to its end, alerts included, and after it the tests play the part
 * of the backend by calling handlers such as OnOnlineGameDataLoaded and OnAccountReady. Time comes
 * from the server's health reply, which a test moves with SetServerClock and which the game
 * notices when it measures the clock again. An alert fails the test and ends the application
 * unless the test has put in its own OnAlert first.
 */
#include <gmock/gmock.h>

#include "App/BaseGameMode.h"
#include "App/TalvornGameInstance.h"
#include "Core/Clock.h"
#include "OrvexIntegration.h"
#include "OrvexValueUtils.h"
#include "Profile/OnlineGameDataManager.h"
#include "Support/Client/LoopbackServer.h"
#include "Support/Client/Values.h"
#include "Support/Engine/FakePhoneServices.h"
#include "Support/Engine/ScopedCommandLine.h"
#include "Support/Engine/TemporaryUserDir.h"
#include "Support/Engine/TestEngine.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Popups/GenericPopup.h"

using testing::ElementsAre;

// Counts how often the game instance reports that it is ready. The override does not call the base
// class, so nothing but the count happens.
class AReadyCountingGameMode : public ABaseGameMode {
    DECLARE_CLASS(AReadyCountingGameMode, ABaseGameMode)
public:
    void OnGameInstanceReady() override { ++TimesTold; }

    int32 TimesTold = 0;
};

REFLECT(AReadyCountingGameMode) {}

namespace {

/// The real game instance and plug-in. The server tells the time but keeps the game data back, so that each test
/// decides when that arrives.
class GameInstance : public testing::Test {
protected:
    // The replies have to be in place before Start, because the start-up already asks for the
    // time. A test that wants another answer replaces it before that call.
    GameInstance() {
        Platform.OnAlert = [] {
            ADD_FAILURE() << "an alert that the test did not expect";
            FApp::RequestExit();
        };
        SetServerClock({});
        Server.On("POST /ssc/invoke/get_online_game_data", LoopbackServer::Reply{.stalls = true});
    }
    // The engine goes first, while the fake platform, the server and the command line that it runs
    // on still exist. The exit request belongs to the application and not to the fixture, so it
    // would otherwise reach the next test.
    ~GameInstance() override {
        Engine.reset();
        FApp::CancelExitRequest();
    }

    // emplace destroys an engine left from an earlier call before it builds the new one. When this
    // returns, the start-up alerts have been answered, so tests can check them at once.
    UTalvornGameInstance& Start() {
        Engine.emplace(FTestEngineClasses{"UTalvornGameInstance", "UPersistentGameData"});
        return *UTalvornGameInstance::Get();
    }

    // The environment holds the switch the other way round: chat is off unless asked for, and
    // readiness then does not wait for the lobby.
    static UOnlineGameDataManager* MakeGameData(bool bWithChat = false) {
        auto* Manager = NewObject<UOnlineGameDataManager>();
        Manager->m_PrivateImp->OrvexEnvironment.DisableGlobalChat = !bWithChat;
        return Manager;
    }

    // The span counts from midnight on 1 January 2030, not from the previous call: {24, 1, 0} is
    // 00:01 on 2 January. The reply stands still until the next call, however long the test runs.
    void SetServerClock(FTimespan SinceStart) {
        apiframework::Map Time;
        Time.set("time", std::make_unique<apiframework::Datetime>(
                             FOrvexValueUtils::ToDatetime(FDateTime(2030, 1, 1) + SinceStart)));
        Server.On("GET /health/time", LoopbackServer::Reply{200, Compact(&Time)});
    }

    /// Calls a server function that fails with the status, and runs until the alert has been answered.
    void FailARequest(int32 Status) {
        // A function for each status, because the retry of an earlier one may still be on its way.
        const FString Function = fmt::format("probe_{}", Status);
        Server.On("GET /ssc/invoke/" + Function, Status, "{}");
        // The wait below ends at the first alert in the list, so alerts of an earlier request must
        // not be there.
        Platform.Alerts.clear();
        // The handler outlives this call, hence the copy of Function. It mends the server function
        // before the alert is answered, so a retry succeeds and raises no second alert.
        Platform.OnAlert = [=, this] { Server.On("GET /ssc/invoke/" + Function, 200, "{}"); };
        UOrvexIntegration::Get().InvokeServerCodeGet(Function, [](const FOrvexResponse&) {});
        ASSERT_TRUE(UOrvexIntegration::Get().TickUntil([&] { return !Platform.Alerts.empty(); }, 30));
    }

    std::vector<FString> AlertTitles() const {
        std::vector<FString> Titles;
        for (const FFakePlatform::FAlert& Alert : Platform.Alerts) Titles.push_back(Alert.Title);
        return Titles;
    }

    FTemporaryUserDir UserDir;
    FFakePlatform Platform;
    LoopbackServer Server;
    // Declared after Server, whose address it needs, and before Engine, which must find the
    // command line already set.
    FScopedCommandLine CommandLine{fmt::format("OrvexDomain={} OrvexMaxRetries=0", Server.Url())};
    std::optional<FTestEngine> Engine;
};

TEST_F(GameInstance, StartUpWaitsForTheNetworkAndThenForTheClock) {
    Platform.bHasNetwork = false;
    Server.On("GET /health/time", 503, "{}");
    // The list already holds the current alert when this runs. Alerts 1 and 2 are about the
    // network, 3 and 4 about the clock's 503; the fourth mends the clock. A fifth would mean that
    // start-up is stuck, and the exit request keeps the test from looping for ever.
    Platform.OnAlert = [&] {
        // The network comes with the second alert. That it goes again no longer matters.
        Platform.bHasNetwork = Platform.Alerts.size() == 2;
        if (Platform.Alerts.size() == 4) SetServerClock({});
        if (Platform.Alerts.size() > 4) FApp::RequestExit();
    };
    const UTalvornGameInstance& Game = Start();

    EXPECT_THAT(AlertTitles(), ElementsAre("No Connection", "No Connection", "Server Error", "Server Error"));
    EXPECT_EQ(GetOrvexServerTime().GetYear(), 2030);
    // Start-up ends without the game data, which the server still holds back.
    EXPECT_FALSE(Game.IsOnlineGameDataLoaded());
    EXPECT_EQ(Game.GetEnvironmentBuildNumber(), 0);
}

TEST_F(GameInstance, StartUpGivesUpWhenNobodyCanAnswerTheAlert) {
    Platform.bHasNetwork = false;
    // The exit request has to end the wait for the network, or the same alert would come up again
    // and Start would not return.
    Platform.OnAlert = [] { FApp::RequestExit(2); };
    Start();
    EXPECT_EQ(Platform.Alerts.size(), 1u);
}

TEST_F(GameInstance, IsReadyWithTheAccountAndWithTheLobbyUnlessChatIsOff) {
    UTalvornGameInstance& Game = Start();
    int32 TimesReady = 0;
    Game.m_OnOnlineReady.Add([&] { ++TimesReady; });

    // With chat on, the account alone is not enough and the lobby completes the pair. After the
    // restart chat is off, and the account alone raises the count to 2.
    Game.OnOnlineGameDataLoaded(MakeGameData(true));
    Game.OnAccountReady();
    EXPECT_EQ(TimesReady, 0);
    Game.OnLobbyReady();
    EXPECT_EQ(TimesReady, 1);

    // Held weakly, so that the test does not itself keep the menu manager alive across the
    // restart.
    const TWeakObjectPtr<UMenuManager> Menus = Game.GetMenuMgr();
    Game.RestartGame();
    Game.OnRestartDataLoaded(MakeGameData(false));
    EXPECT_FALSE(Game.IsOnlineReady());
    EXPECT_EQ(Game.GetMenuMgr(), Menus.Get());
    Game.OnAccountReady();
    EXPECT_EQ(TimesReady, 2);
}

TEST_F(GameInstance, RestartsAfterMoreThanTwelveHoursInTheBackground) {
    Start();
    // Leaving the foreground makes the server time invalid at once, so the moved clock counts only
    // when it is fetched on return. The decision has been made by the time the second broadcast
    // returns.
    const auto RestartsAt = [&](FTimespan SinceStart) {
        bool bValid = true;
        GetApplicationEvents().ApplicationWillDeactivateDelegate.Broadcast();
        GetOrvexServerTime(&bValid);
        EXPECT_FALSE(bValid);

        SetServerClock(SinceStart);
        GetApplicationEvents().ApplicationHasReactivatedDelegate.Broadcast();
        return GEngine->IsTravelPending();
    };
    EXPECT_FALSE(RestartsAt({11, 59, 0}));
    // Spans count from the fixture's first day, so this puts the server at 12:01 and not at 24:00.
    EXPECT_TRUE(RestartsAt({12, 1, 0}));
}

TEST_F(GameInstance, OffersOneRestartForEachNewDay) {
    UTalvornGameInstance& Game = Start();
    // The console command makes the game measure the server's clock again; without it the new
    // reply would go unnoticed.
    const auto SynchroniseAt = [&](int32 Hours) {
        SetServerClock({Hours, 1, 0});
        GEngine->Exec("networkconnectionchange");
    };
    const auto PopupAfterATick = [&] {
        Game.Tick(0);
        // There is no popup manager before the game data has arrived, hence the check.
        return Game.GetPopupMgr() ? Cast<UGenericPopup>(Game.GetPopupMgr()->GetHighPriorityPopup()) : nullptr;
    };

    SynchroniseAt(24);
    EXPECT_EQ(PopupAfterATick(), nullptr) << "there are no popups yet";
    Game.OnOnlineGameDataLoaded(MakeGameData());
    UOrvexIntegration::Get().InvalidateServerTime();
    EXPECT_EQ(PopupAfterATick(), nullptr) << "the clock cannot be trusted";

    SynchroniseAt(24);
    UGenericPopup* Popup = PopupAfterATick();
    ASSERT_NE(Popup, nullptr);
    // A further tick must leave the open popup alone and not stack a second one on it.
    EXPECT_EQ(PopupAfterATick(), Popup);
    Popup->Button1Response.Execute();
    EXPECT_TRUE(GEngine->IsTravelPending());
    EXPECT_FALSE(Game.CanShowNewDayPopup()) << "a popup would go with the map that is left";
    // The step carries out the pending travel, after which a popup may be offered again.
    Engine->Step();
    ASSERT_FALSE(GEngine->IsTravelPending());

    // The restart was at 24:01. At 47:01 it is still 2 January and 23 hours later; at 49:01 both
    // the date and the 24 hours have passed.
    SynchroniseAt(47);
    EXPECT_EQ(PopupAfterATick(), nullptr);
    SynchroniseAt(49);
    EXPECT_NE(PopupAfterATick(), nullptr);
}

// A map change, as at a fight's end, drops the popups unanswered: the new day is offered again on the next map.
TEST_F(GameInstance, OffersTheNewDayAgainWhenAMapChangeDropsItsPopup) {
    UTalvornGameInstance& Game = Start();
    Game.OnOnlineGameDataLoaded(MakeGameData());
    SetServerClock({24, 1, 0});
    GEngine->Exec("networkconnectionchange");
    const auto PopupAfterATick = [&] {
        Game.Tick(0);
        return Game.GetPopupMgr()->GetHighPriorityPopup();
    };

    ASSERT_NE(PopupAfterATick(), nullptr);
    // The popup's button is not pressed, so no restart has been recorded and the offer still
    // stands.
    Engine->OpenEmptyMap();
    EXPECT_NE(PopupAfterATick(), nullptr);
}

// A restart asked for after the device's clock was set, and before the server's is measured again, counts the next
// day from the server's clock, however far the device's was set either way.
TEST_F(GameInstance, CountsTheDayFromARestartOnTheServersClockWhileTheDevicesHasJustBeenSet) {
    // Each direction catches another mistake. A restart noted at 05:00 would put the next day off
    // to 29:00 and fail the second check; one noted five hours early would bring it at 19:00 and
    // fail the first.
    for (const int32 Hours : {5, -5}) {
        SCOPED_TRACE(fmt::format("set {:+} hours", Hours));
        FManualClock Device(FDateTime(2030, 1, 1));
        const TServiceOverride<IClock> Override(Device);
        UTalvornGameInstance& Game = Start();
        Game.OnOnlineGameDataLoaded(MakeGameData());
        const auto PopupAfter = [&](FTimespan Span) {
            Device.Advance(Span);
            Game.Tick(0);
            return Game.GetPopupMgr()->GetHighPriorityPopup() != nullptr;
        };

        Device.SetUtc(Device.Read().Utc + FTimespan::FromHours(Hours));
        Game.RestartGame();
        Engine->Step();
        // The popup is held back while the server time is unknown, so the measured day can start
        // only once it is known again.
        ASSERT_TRUE(UOrvexIntegration::Get().TickUntil([] {
            bool bKnown = false;
            GetOrvexServerTime(&bKnown);
            return bKnown;
        }));
        EXPECT_FALSE(PopupAfter({23, 59, 0})) << "a day has not passed on the server's clock";
        EXPECT_TRUE(PopupAfter({0, 2, 0})) << "a day has passed on the server's clock";
        // Device and Override end with this pass of the loop, while Engine belongs to the fixture
        // and would go on using them.
        Engine.reset();
    }
}

TEST_F(GameInstance, AnswersFailedRequestsWithAnAlertDuringStartUp) {
    Start();
    const struct {
        int32 Status;
        const char *Title, *Button;
        bool bExits;
    } Cases[] = {
        {503, "Server Error", "Retry", false},
        {504, "Connection Lost", "Retry", false},
        {473, "Down for Maintenance", "Exit", true},
        {472, "Update Needed", "Update", true},
    };
    for (const auto& Case : Cases) {
        // An exit asked for by the previous case would still stand and hide what this one does.
        FApp::CancelExitRequest();
        FailARequest(Case.Status);
        EXPECT_THAT(AlertTitles(), ElementsAre(Case.Title));
        EXPECT_EQ(Platform.Alerts[0].Button, Case.Button);
        EXPECT_EQ(Platform.Alerts[0].Message.ends_with("\nError Code: 503"), Case.Status == 503);
        EXPECT_EQ(FApp::GetExitRequest().has_value(), Case.bExits);
    }
    // Counted over all four cases: just one of them opens an address.
    EXPECT_EQ(Platform.OpenedUrls.size(), 1u);
}

TEST_F(GameInstance, RestartBeforeTheFirstDataStillCompletesTheStartUp) {
    UTalvornGameInstance& Game = Start();
    // The counting game mode must be in the world before the restart data arrives, as that is when
    // it is told.
    Engine->OpenEmptyMap(AReadyCountingGameMode::StaticClass());
    FailARequest(475);
    EXPECT_TRUE(GEngine->IsTravelPending());

    // No first data has come, so the restart's data has to do the first set-up as well: it creates
    // the menus and tells the game mode once. The travel is still pending, so the world is the one
    // opened above.
    Game.OnRestartDataLoaded(MakeGameData());
    EXPECT_NE(Game.GetMenuMgr(), nullptr);
    EXPECT_EQ(Engine->World().GetAuthGameMode<AReadyCountingGameMode>()->TimesTold, 1);
}

}  // namespace
