/*
 * Plays a new player's first day at the login calendar, from claiming the day's reward to the way
 * on to the main menu, and checks the credits text besides. The fixture waits for the calendar,
 * which the frontend opens by itself. Claims go through the menu's button handler, and the tests
 * count the requests at the two claim paths to tell which reward the menu asked for. Waiting for
 * closed input gates matters throughout, since animations and requests hold them.
 */
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Menus/CreditsMenu.h"
#include "UI/Frontend/Menus/DailyLoginMenu.h"
#include "UI/Panels.h"
#include "UI/TextBlock.h"

namespace {

constexpr const char* DayClaimPath = "/ssc/invoke/claim_daily_rewards";
constexpr const char* PackClaimPath = "/ssc/invoke/claim_timed_currency_pack_rewards";

/// A new player on their first day, in front of the calendar.
class DailyLogin : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        Launch();
        GEngine->LoadMap("Frontend");
        WaitFor(EMenuType::EMT_DailyLoginMenu);
        Menu = Cast<UDailyLoginMenu>(Menus().GetCurrentMenu());
    }

    static UMenuManager& Menus() { return *Game().GetMenuMgr(); }

    // The type is compared first, so Current is only dereferenced once the wanted menu is there.
    // Empty input gates mean that nothing holds back the player's input any more.
    void WaitFor(EMenuType Type) {
        RunUntil([Type] {
            const UMenuBase* Current = Menus().GetCurrentMenu();
            return Menus().GetCurrentMenuType() == Type && Current->GetBuildState() == EMenuBuildState::Ready &&
                   Current->GetInputGates().empty();
        });
    }

    // A claim can end in two ways: the menu takes input again, as after a refusal, or it starts to
    // close because it leads on.
    void Claim() {
        Menu->HandleClaimButtonPress();
        RunUntil([this] { return Menu->GetInputGates().empty() || Menu->IsClosing(); });
    }

    TObjectPtr<UDailyLoginMenu> Menu;
};

TEST_F(DailyLogin, TheCalendarFillsRowsOfElevenDays) {
    const auto* Grid = Cast<UPanelWidget>(Menu->GetWidgetFromName("CalendarGridPanel"));
    // With 28 days the grid reaches a third row: index 27 belongs in row 2, column 5.
    ASSERT_GE(Grid->GetChildrenCount(), 28);
    for (int32 Index = 0; Index < Grid->GetChildrenCount(); ++Index) {
        const UWidget* Day = Grid->GetChildAt(Index);
        EXPECT_EQ(Day->Row, Index / 11);
        EXPECT_EQ(Day->Column, Index % 11);
    }
}

TEST_F(DailyLogin, AFailedDayClaimIsTriedAgainRatherThanTakenForThePacks) {
    // A refusal fails the claim, rather than waiting for the player to try the request again.
    Backend.InjectFault({.Path = DayClaimPath, .Status = 404, .Error = EServerError::InvalidData});
    Claim();
    EXPECT_EQ(Backend.CountRequests(DayClaimPath), 1);
    EXPECT_EQ(Menus().GetCurrentMenu(), Menu.Get());

    Claim();
    EXPECT_EQ(Backend.CountRequests(DayClaimPath), 2);
    // The second press has to repeat the day's claim. A menu that took the failed claim as done
    // would have turned to the packs instead.
    EXPECT_EQ(Backend.CountRequests(PackClaimPath), 0);
    // Without packs, the day's animation leads to the main menu.
    WaitFor(EMenuType::EMT_MainMenu);
}

TEST_F(DailyLogin, ADayClaimedEarlierLeavesOnlyThePacksToClaim) {
    Claim();
    WaitFor(EMenuType::EMT_MainMenu);
    EXPECT_TRUE(Profile().GetTodaysDailyRecord().calendarRewardsClaimed);

    // Today's reward is taken, and no pack pays: the calendar has nothing left to offer.
    Menus().TransitionToMenu(EMenuType::EMT_DailyLoginMenu);
    // Only the type is awaited here. The calendar leaves by itself, so it may never be both ready
    // and free of input gates, as WaitFor demands.
    RunUntil([] { return Menus().GetCurrentMenuType() == EMenuType::EMT_DailyLoginMenu; });
    WaitFor(EMenuType::EMT_MainMenu);
    EXPECT_EQ(Backend.CountRequests(DayClaimPath), 1);
}

TEST_F(DailyLogin, AReturnFromAFightNeverLeadsBackToTheCalendar) {
    Claim();
    WaitFor(EMenuType::EMT_MainMenu);
    std::vector<EMenuType> Left;
    // Collects every menu type announced, so even a brief visit to the calendar shows up, which a
    // look at the final menu would miss. The listener refers to the local Left and has to be
    // removed before that goes out of scope.
    const FDelegateHandle Listener = Menus().AddTransitionListener([&](EMenuType Type) { Left.push_back(Type); });
    // The frontend is entered again as after a fight, and reopens the menu that the player came from.
    GEngine->LoadMap("Frontend");
    WaitFor(EMenuType::EMT_MainMenu);
    Menus().RemoveTransitionListener(Listener);
    EXPECT_EQ(std::ranges::count(Left, EMenuType::EMT_DailyLoginMenu), 0);
    EXPECT_EQ(Backend.CountRequests(DayClaimPath), 1);
}

TEST_F(DailyLogin, TheCreditsListEveryNameUnderItsDivisionAndTitle) {
    auto* Credits = CreateWidget<UCreditsMenu>(&Game(), LoadClass<UCreditsMenu>("/Game/UI/Menus/CreditsMenu"));
    ASSERT_NE(Credits, nullptr);
    const auto Shown = [Credits] {
        return Cast<UTextBlock>(Credits->GetWidgetFromName("CreditsText"))->GetText().ToString();
    };
    Credits->GatherCreditsText(0);
    // Blank lines set off the division and each title. Names follow one to a line, so two people
    // under one title share it without a repeat.
    EXPECT_TRUE(
        Shown().starts_with("\n\nTalvorn\n\nGame Direction\nMaren Oakhollow\n\nDesign\nIlse Varnholt\nTobiah Quenn"))
        << Shown();
    // Both indexes lie outside the single table. The text was filled just before, so an empty one
    // shows that the old credits are cleared and not left standing.
    for (const int32 Index : {1, -1}) {
        Credits->GatherCreditsText(Index);
        EXPECT_EQ(Shown(), "") << Index;
    }
    // Index 0 is valid again, but the asset there is of another kind.
    Credits->CreditsTables = {"/Game/UI/Missions/Index"};
    Credits->GatherCreditsText(0);
    EXPECT_EQ(Shown(), "") << "what is no table of credits gives none";
}

}  // namespace
