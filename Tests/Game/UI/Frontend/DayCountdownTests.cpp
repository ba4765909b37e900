#include "App/ServerTime.h"
#include "Core/Clock.h"
#include "OnlineData/CampaignMenuData.h"
#include "OnlineData/MissionMenuData.h"
#include "OnlineData/OnlineGameData.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/MissionWidgets.h"
#include "UI/Frontend/Menus/ObjectivesMenu.h"
#include "UI/TextBlock.h"

namespace {

/// A player in Berlin at 00:30 on 31 March 2030, on winter time (UTC+1), in the objectives menu. At 01:00 UTC the
/// zone goes on to summer time (UTC+2). The day began at midnight on winter time, so it ends at that zone's next
/// midnight, 23:00 UTC, as the back end keeps it; the device's next midnight comes an hour sooner.
class SpringForward : public FOnlineGameFixture {
protected:
    static inline const FDateTime Start{2030, 3, 30, 23, 30};
    static inline const FDateTime SummerTimeBegins{2030, 3, 31, 1};
    static inline const FDateTime DayEnds{2030, 3, 31, 23};

    SpringForward() : FOnlineGameFixture({.FixedTime = Start, .bNewPlayersSkipTutorials = true}) {}

    void SetUp() override {
        LogIn();
        GEngine->LoadMap("Frontend");
        RunUntil([] {
            const UMenuBase* Current = Game().GetMenuMgr()->GetCurrentMenu();
            return Current && Game().GetMenuMgr()->GetCurrentMenuType() != EMenuType::EMT_BootupMenu &&
                   Current->GetBuildState() == EMenuBuildState::Ready;
        });
        Game().GetMenuMgr()->TransitionToMenu(EMenuType::EMT_ObjectivesMenu);
        RunUntil([] { return Game().GetMenuMgr()->GetCurrentMenuType() == EMenuType::EMT_ObjectivesMenu; });
        Objectives = Cast<UObjectivesMenu>(Game().GetMenuMgr()->GetCurrentMenu());
        RunUntil([this] { return Objectives->GetBuildState() == EMenuBuildState::Ready; });
    }
    ~SpringForward() override { Engine.reset(); }

    /// Both clocks move on to that moment, the device's in the zone's offset then, and the game runs a second.
    void PassUntil(FDateTime Utc) {
        const FTimespan Span = Utc - Backend.Now();
        Backend.AdvanceClock(Span);
        DeviceClock.Advance(Span);
        DeviceClock.SetUtcOffset(FTimespan::FromHours(Utc < SummerTimeBegins ? 1 : 2));
        Engine->Run(1);
    }

    static FString TextOf(const UUserWidget& Owner, FName Name) {
        const auto* Text = Cast<UTextBlock>(Owner.GetWidgetFromName(Name));
        return Text ? Text->GetText().ToString() : "<no text " + Name.ToString() + ">";
    }

    /// Today's event of the resource missions, on a button of its real layout over the menu.
    UResourceEventButton* ShowTodaysResourceEvent() {
        TObjectPtr<UResourceMissionsMenuDataObj> Missions;
        Game().m_OnlineGameData->GetResourceMissionsMenuData(
            {[&](bool, UResourceMissionsMenuDataObj* Data) { Missions = Data; }});
        RunUntil([&] { return Missions != nullptr; });
        auto* Button = CreateWidget<UResourceEventButton>(
            Objectives.Get(), LoadClass<UResourceEventButton>("/Game/UI/Missions/EventButton"));
        Button->SetMenu(Objectives);
        Button->SetData(Missions->DailyEventList.at(Game().m_OnlineGameData->GetResourceMissionWeekday()));
        Button->AddToViewport(10);
        return Button;
    }

    FDateTime HeroicRetriesReset() {
        std::optional<FDateTime> Reset;
        Game().m_OnlineGameData->GetCampaignProgression(
            {[&](bool, const FCampaignMenuData& Data) { Reset = Data.heroicRetriesReset; }});
        RunUntil([&] { return Reset.has_value(); });
        return *Reset;
    }

    FManualClock DeviceClock{Start, FTimespan::FromHours(1)};
    TServiceOverride<IClock> ClockOverride{DeviceClock};
    TObjectPtr<UObjectivesMenu> Objectives;
};

TEST_F(SpringForward, TheDaysCountdownsShownOnWinterTimeEndWithTheDayOnSummerTime) {
    const UResourceEventButton* Resources = ShowTodaysResourceEvent();
    const FDateTime Reset = HeroicRetriesReset();
    const TObjectPtr<UObjectivesMenuData> Before = Objectives->Data;

    // An hour and a half before the day's end, on summer time, the countdowns shown since winter time say so.
    PassUntil(DayEnds - FTimespan::FromMinutes(90));
    EXPECT_EQ(TextOf(*Objectives, "DailyTimer"), "New ones in 1h 30m");
    EXPECT_EQ(TextOf(*Resources, "Time"), "1h 30m");
    EXPECT_EQ((Reset - GetOrvexServerTime()).GetTotalMinutes(), 90) << "the heroic retries' refill";

    // Past the device's midnight the day goes on, and nothing has ended.
    PassUntil(DayEnds - FTimespan::FromSeconds(30));
    EXPECT_EQ(TextOf(*Objectives, "DailyTimer"), "New ones in 0:30");
    EXPECT_EQ(TextOf(*Resources, "Time"), "0:30");
    EXPECT_EQ(Objectives->Data, Before) << "the objectives were fetched again before the day ended";

    // At the day's end the objectives are those of the next day, which ends at a midnight of summer time.
    PassUntil(DayEnds + FTimespan::FromSeconds(30));
    EXPECT_EQ(TextOf(*Resources, "Time"), "Ended");
    RunUntil([&] { return Objectives->Data != Before && Objectives->GetBuildState() == EMenuBuildState::Ready; });
    EXPECT_EQ(Objectives->Data->DailyObjectivesExpiration, FDateTime(2030, 4, 1, 22));
}

}  // namespace
