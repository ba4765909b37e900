#include "App/ServerTime.h"
#include "Core/Clock.h"
#include "OnlineData/CampaignMenuData.h"
#include "OnlineData/MissionMenuData.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/MissionWidgets.h"
#include "UI/Frontend/Menus/ObjectivesMenu.h"
#include "UI/TextBlock.h"

namespace {

/// A change of Berlin's clocks, and the days around it of a player who signs in half an hour past midnight.
struct FClockChange {
    const char* Name;
    FDateTime Start, ChangeAt;
    double HoursBefore, HoursAfter;
    /// The day began at midnight in the zone's offset then, and lasts until the later of that zone's next midnight and
    /// the device's, as the back end keeps it.
    FDateTime DayEnds, NextDayEnds;
};
void PrintTo(const FClockChange& Change, std::ostream* Out) {
    *Out << Change.Name;
}

/// The player in the objectives menu, from half an hour past midnight before the clocks change at 01:00 UTC.
class ClockChange : public FOnlineGameFixture, public testing::WithParamInterface<FClockChange> {
protected:
    ClockChange() : FOnlineGameFixture({.FixedTime = GetParam().Start, .bNewPlayersSkipTutorials = true}) {}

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
    ~ClockChange() override { Engine.reset(); }

    /// Both clocks move on to that moment, the device's in the zone's offset then, and the game runs a second.
    void PassUntil(FDateTime Utc) {
        const FTimespan Span = Utc - Backend.Now();
        Backend.AdvanceClock(Span);
        DeviceClock.Advance(Span);
        const FClockChange& Change = GetParam();
        DeviceClock.SetUtcOffset(FTimespan::FromHours(Utc < Change.ChangeAt ? Change.HoursBefore : Change.HoursAfter));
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

    FManualClock DeviceClock{GetParam().Start, FTimespan::FromHours(GetParam().HoursBefore)};
    TServiceOverride<IClock> ClockOverride{DeviceClock};
    TObjectPtr<UObjectivesMenu> Objectives;
};

TEST_P(ClockChange, TheDaysCountdownsShownBeforeTheChangeEndWithTheDay) {
    const FDateTime DayEnds = GetParam().DayEnds;
    const UResourceEventButton* Resources = ShowTodaysResourceEvent();
    const FDateTime Reset = HeroicRetriesReset();
    const TObjectPtr<UObjectivesMenuData> Before = Objectives->Data;

    // An hour and a half before the day's end, after the change, the countdowns shown since before it say so.
    PassUntil(DayEnds - FTimespan::FromMinutes(90));
    EXPECT_EQ(TextOf(*Objectives, "DailyTimer"), "New ones in 1h 30m");
    EXPECT_EQ(TextOf(*Resources, "Time"), "1h 30m");
    EXPECT_EQ((GetEndOfPlayersDay(&Profile(), Reset) - GetOrvexServerTime()).GetTotalMinutes(), 90)
        << "the heroic retries' refill";

    // An hour either side of the device's midnight the day goes on, and nothing has ended.
    PassUntil(DayEnds - FTimespan::FromSeconds(30));
    EXPECT_EQ(TextOf(*Objectives, "DailyTimer"), "New ones in 0:30");
    EXPECT_EQ(TextOf(*Resources, "Time"), "0:30");
    EXPECT_EQ(Objectives->Data, Before) << "the objectives were fetched again before the day ended";

    // At the day's end the objectives are those of the next day, which ends at the device's midnight.
    PassUntil(DayEnds + FTimespan::FromSeconds(30));
    EXPECT_EQ(TextOf(*Resources, "Time"), "Ended");
    RunUntil([&] { return Objectives->Data != Before && Objectives->GetBuildState() == EMenuBuildState::Ready; });
    EXPECT_EQ(Objectives->Data->DailyObjectivesExpiration, GetParam().NextDayEnds);
}

INSTANTIATE_TEST_SUITE_P(
    Berlin, ClockChange,
    testing::Values(FClockChange{"OnToSummerTime", FDateTime(2030, 3, 30, 23, 30), FDateTime(2030, 3, 31, 1), 1, 2,
                                 FDateTime(2030, 3, 31, 23), FDateTime(2030, 4, 1, 22)},
                    FClockChange{"BackToWinterTime", FDateTime(2030, 10, 26, 22, 30), FDateTime(2030, 10, 27, 1), 2, 1,
                                 FDateTime(2030, 10, 27, 23), FDateTime(2030, 10, 28, 23)}),
    [](const auto& Info) { return FString(Info.param.Name); });

}  // namespace
