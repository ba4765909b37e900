/*
 * Checks what follows a click on a difficulty button of the resource missions menu: a pre-fight
 * menu, a refill popup, or nothing when a refresh fails. Every test goes through Open, which
 * writes the progression data into the mission manager before the menu is opened, so the menu
 * builds on known plays and refills. Popups and menu changes are awaited with RunUntil before
 * their state is read. The last test follows a play further, into the analytics event recorded at
 * the start of a battle.
 */
#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/PreFightMenuData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ResourceMissionManager.h"
#include "Store/Price.h"
#include "Support/Engine/RecordingAnalytics.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Menus/ResourceMissionsMenu.h"
#include "UI/Frontend/Popups/RefillPopups.h"

namespace {

class ResourceMissionsMenu : public FOnlineGameFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }

    /// Opens the menu with today's plays and refills as given.
    UResourceMissionsMenu& Open(int32 Plays, int32 Bought) {
        std::vector<FString> Days(7, "{}");
        // The doubled braces are fmt escapes for single ones. Bit 0 alone is set in
        // completedBitField, so today's first difficulty counts as won. The other six days stay
        // empty objects.
        Days[Today()] =
            fmt::format("{{'completedBitField': 1, 'numRetries': {}, 'numRetriesPurchased': {}}}", Plays, Bought);
        // The flag marks the progression data as already fetched, so the menu works from these
        // values. A test that wants a new request clears it after Open.
        FillFromJson(Missions(), QuotedJson(fmt::format("{{'CachedProgressionData': true, "
                                                        "'ResourceMissionsProgressionData': "
                                                        "{{'resourceMissionProgressionDatas': [{}]}}}}",
                                                        fmt::join(Days, ", "))));
        Menus().TransitionToMenu(EMenuType::EMT_ResourceMissionsMenu);
        RunUntil([] { return IsReady(Menus().GetCurrentMenu()); });
        return *Cast<UResourceMissionsMenu>(Menus().GetCurrentMenu());
    }

    static uint8 Today() { return static_cast<uint8>(Missions().GetCurrentDayOfWeek()); }
    static bool IsReady(const UMenuBase* Menu) { return Menu && Menu->GetBuildState() == EMenuBuildState::Ready; }
    static UMenuManager& Menus() { return *Game().GetMenuMgr(); }
    static UPopupManager& Popups() { return *Game().GetPopupMgr(); }
    static UResourceMissionManager& Missions() { return *Profile().GetResourceMissionManager(); }

    FRecordedAnalytics Recorded;
};

TEST_F(ResourceMissionsMenu, AMissionWithPlaysLeftOpensItsPreFightMenu) {
    Open(1, 0).MissionButtonClicked(1);
    RunUntil([] { return Menus().GetCurrentMenuType() == EMenuType::EMT_PreFightMenu; });
    const auto* State = Cast<UPreFightMenuCachedState_Resource>(Menus().GetCurrentMenu()->mMenuCachedState.Get());
    ASSERT_NE(State, nullptr);
    // Looked up by today's index, so the test holds on whichever weekday it runs.
    const FResourceMissionData& Mission = GameData().m_PrivateImp->ResourceMissionsData.ResourceMissionDatas[Today()];
    EXPECT_EQ(State->dayOfTheWeek, Today());
    EXPECT_EQ(State->difficulty, 1);
    EXPECT_EQ(State->missionName, Mission.ResourceMissionName);
    EXPECT_EQ(State->BattleName, Mission.BattleList[1].BattleName);
}

TEST_F(ResourceMissionsMenu, WithoutPlaysItSellsMoreAtTheNextPriceWhileRefillsAreLeft) {
    // Bought and Left add up to the daily limit of 3. The price rises with each refill bought: 10
    // for the first, 20 for the second.
    const struct { int32 Bought, Left, Price; } Cases[] = {{0, 3, 10}, {1, 2, 20}, {3, 0, 0}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Bought);
        Open(0, Case.Bought).MissionButtonClicked(0);
        RunUntil([] { return !Popups().GetPopupQueue().empty() && IsReady(Popups().GetPopupQueue()[0]); });
        const auto* Popup = Cast<UResourceMissionsBuyReplaysPopup>(Popups().GetPopupQueue()[0].Get());
        ASSERT_NE(Popup, nullptr);
        EXPECT_EQ(Popup->GetData()->Weekday, Today());
        EXPECT_EQ(Popup->GetData()->NumDailyRefillsAvailable, Case.Left);
        EXPECT_EQ(Popup->GetData()->MaxDailyRefills, 3);
        // A null RefillPrice is read as 0, so the case with no refills left needs no dereference.
        EXPECT_EQ(Popup->GetData()->RefillPrice ? Popup->GetData()->RefillPrice->Amount : 0, Case.Price);
        // The popup must be gone before the next case, or the wait above would accept this one at
        // index 0 and check it against the wrong numbers.
        Popups().GetPopupQueue()[0]->CloseMenu();
        RunUntil([] { return Popups().GetPopupQueue().empty(); });
    }
}

TEST_F(ResourceMissionsMenu, ARefreshThatFailsOffersNothingAndGivesTheMenuBack) {
    UResourceMissionsMenu& Menu = Open(0, 0);
    // Both lines must come before the click: the cleared flag makes the menu ask again, and the
    // fault makes that request fail with status 400.
    Missions().CachedProgressionData = false;
    Backend.InjectFault({.Path = "/ssc/invoke/get_resource_missions_progression_data", .Status = 400});
    Menu.MissionButtonClicked(0);
    // An empty gate list means that the menu takes input again, so the refresh has ended and an
    // empty popup queue is a real result.
    RunUntil([&] { return Menu.GetInputGates().empty(); });
    EXPECT_TRUE(Popups().GetPopupQueue().empty());
    EXPECT_EQ(Menus().GetCurrentMenu(), &Menu);
}

TEST_F(ResourceMissionsMenu, APlayTellsAnalyticsItsAttemptLevelAndRefills) {
    // Today's first difficulty is won, so two of the eight are open.
    const struct {
        int32 Plays, Bought;
        const char* Attempt;
    } Cases[] = {{3, 0, "1"}, {1, 0, "3"}, {2, 1, "5"}};
    // Plays counts what is left, and the attempts fit three plays per round: 3 * (1 + Bought) -
    // Plays + 1. With 2 left after one refill that is 6 - 2 + 1 = 5.
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Plays);
        Open(Case.Plays, Case.Bought).MissionButtonClicked(1);
        RunUntil([] { return Menus().GetCurrentMenuType() == EMenuType::EMT_PreFightMenu; });
        // The recorder outlives each pass of the loop, so without this the second case would find
        // two battle starts instead of one.
        Recorded.Provider().Events.clear();
        Game().m_AnalyticsManager->RecordBattleStart(EGameModeType::Resource);
        const auto Started = Recorded.Provider().Named("gm.sp.training.training_battle_start");
        ASSERT_EQ(Started.size(), 1u);
        EXPECT_EQ(FRecordingAnalyticsProvider::Find(Started[0], "attempt"), Case.Attempt);
        // Levels are reported from one, so the button at index 1 is level 2.
        EXPECT_EQ(FRecordingAnalyticsProvider::Find(Started[0], "level"), "2");
        EXPECT_EQ(FRecordingAnalyticsProvider::Find(Started[0], "max_level_unlock"), "2");
        EXPECT_EQ(FRecordingAnalyticsProvider::Find(Started[0], "buy_count"), std::to_string(Case.Bought));
    }
}

}  // namespace
