/*
 * Checks what depends on the time of day or on time passed: energy, paid refills, the login
 * calendar and the monthly card. The back end's clock decides how much time has passed, while the
 * device contributes the offset that places the player's midnight. Tests move time with a helper
 * that advances both clocks and then launches and logs in again, so the new state comes from a
 * fresh profile. The last suite runs a shared table of recharge cases against the client's own
 * calculation.
 */
#include "Catalogue/ItemData.h"
#include "Core/Clock.h"
#include "DataServiceFixture.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/DailyRewardManager.h"
#include "Progression/EnergyManager.h"
#include "Store/Price.h"
#include "Support/Common/EnergyRechargeCases.h"

namespace {

/// An hour before the player's midnight, twelve hours east or west of UTC, where it is then 11:00.
class Daily : public FDataServiceFixture, public testing::WithParamInterface<int32> {
protected:
    // With the back end at 15:00 on the 10th, Day becomes the 12th and the clock moves to 11:00
    // that day. Twelve hours east it is then 23:00 on the 12th, and twelve hours west 23:00 on the
    // 11th. Requiring at least the 2nd keeps that western date in the same month.
    Daily() {
        // Stays clear of the end of a month, when the calendar starts again.
        FDateTime Day = Backend.Now().GetDate() + FTimespan::FromDays(2);
        while (Day.GetDay() < 2 || Day.GetDay() > 27) Day += FTimespan::FromDays(1);
        // Must be set before the login below, which is the first to happen in this time zone.
        DeviceClock.SetUtcOffset(FTimespan::FromHours(GetParam()));
        ComeBackAfter(Day + FTimespan::FromHours(11) - Backend.Now());
    }
    // The engine belongs to a base class and would outlive this class's clock, so it has to go
    // first.
    ~Daily() override { Engine.reset(); }

    static UEnergyManager& Energy() { return *Service().GetEnergyManager(); }

    // Both clocks move by the same span, so the device's error stays what it was. They move before
    // the launch, so that the login already sees the new time.
    void ComeBackAfter(FTimespan Span) {
        Backend.AdvanceClock(Span);
        DeviceClock.Advance(Span);
        Launch();
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
    }

    void EmptyEnergy() {
        const FDateTime MinuteAgo = Backend.Now() - FTimespan::FromMinutes(1);
        SetProgress(
            fmt::format("{{'energyData': {{'lastKnownAmount': 0, 'lastChangeTime': '{}'}}}}", MinuteAgo.ToIso8601()));
    }

    // Turns the result code into the flag that Succeeds waits for. Done is captured by copy, as
    // the answer may come after the outer lambda has returned.
    bool Refill() {
        return Succeeds([](auto Done) {
            Service().RefillAccountEnergy([Done](EOrvexResult Result) { Done(Result == EOrvexResult::Success); });
        });
    }

    FDailyLoginMenuData Calendar() {
        return Await<FDailyLoginMenuData>([](auto Done) { Service().GetDailyLoginMenuData(Done); }).value();
    }

    /// Wrong by years, which must not matter.
    FManualClock DeviceClock;
    // Declared after the clock that it refers to, and so destroyed before it.
    TServiceOverride<IClock> ClockOverride{DeviceClock};
};

}  // namespace

TEST_P(Daily, EnergyRechargesOnTheServersClockUpToTheMaximum) {
    EXPECT_EQ(Energy().GetEnergy(), Energy().GetMaxEnergy());
    EmptyEnergy();
    Engine->Step();
    // One minute has passed and two remain, so a unit takes three minutes at this rate.
    EXPECT_NEAR(Energy().GetTimeToNextEnergy().GetTotalMinutes(), 2, 0.5);

    std::vector<int32> Announced;
    const FDelegateHandle Listener = Energy().OnEnergyChanged.Add([&](int32 Amount) { Announced.push_back(Amount); });
    // Only the device's clock moves. The 31 minutes since the last change give 10 whole units,
    // announced in one call and not one by one.
    DeviceClock.Advance(FTimespan::FromMinutes(30));
    Engine->Run(0.1f);
    Energy().OnEnergyChanged.Remove(Listener);
    EXPECT_THAT(Announced, testing::ElementsAre(10));

    ComeBackAfter(FTimespan::FromHours(1));
    // The back end counts 61 minutes, which gives 20 units; with the device's half hour it would
    // be 91 minutes and 30 units.
    EXPECT_EQ(Energy().GetEnergy(), 20) << "the device's extra half hour gains nothing";
    ComeBackAfter(FTimespan::FromHours(10));
    EXPECT_EQ(Energy().GetEnergy(), Energy().GetMaxEnergy());
    EXPECT_EQ(Energy().GetTimeToNextEnergy(), FTimespan());

    GameData().m_PrivateImp->GlobalGameData.EnergyManagerData.AccountChargeRate = 0;
    SetProgress(
        fmt::format("{{'energyData': {{'lastKnownAmount': 2.5, 'lastChangeTime': '{}'}}}}", Backend.Now().ToIso8601()));
    EXPECT_EQ(Energy().GetEnergyExact(), 2.5f) << "nothing comes back without a rate";
    EXPECT_EQ(Energy().GetTimeToNextEnergy(), FTimespan());
}

TEST_P(Daily, RefillsRunOutAndComeBackAtThePlayersMidnight) {
    // Puts enough gems into the stored profile that the refills are limited by their number and
    // not by their price.
    Backend.Transact(Profile().GetAccountId(),
                     [](FCall& Call) { Call.Profile()["collection"]["currencies"]["HardCurrency"] = 1000; });
    for (int32 Refills = 0; Refills < Energy().GetMaxRefillsPerDay(); ++Refills) {
        EmptyEnergy();
        // The cost is read first, since it belongs to the refill about to be bought.
        const int32 GemsAfter = Profile().GetHardCurrency() - Energy().GetNextRefillCost()->Amount;
        ASSERT_TRUE(Refill());
        EXPECT_EQ(Profile().GetHardCurrency(), GemsAfter);
        EXPECT_GE(Energy().GetEnergyExact(), float(Energy().GetMaxEnergy()) - 0.5f);
    }
    EmptyEnergy();
    // No cost at all, as opposed to a cost of zero, means that no refill is left today.
    EXPECT_EQ(Energy().GetNextRefillCost(), nullptr);
    EXPECT_FALSE(Refill());

    // Takes the player from 23:00 to 01:00. In UTC it is only 13:00 of the same day, so a reset at
    // UTC midnight would fail here.
    ComeBackAfter(FTimespan::FromHours(2));
    EXPECT_EQ(Energy().GetNumRefillsRemaining(), Energy().GetMaxRefillsPerDay());
    EXPECT_TRUE(Refill());
}

TEST_P(Daily, TheCalendarPaysWhatItShowsOnceADay) {
    const auto Claim = [&] { return Succeeds([](auto Done) { Service().ClaimDailyReward(Done); }); };
    for (const int32 Day : {0, 1}) {
        EXPECT_TRUE(UDailyRewardManager::HasDailyRewardsToClaim(&Profile()));
        const FDailyLoginMenuData Data = Calendar();
        const UCalendarDateData& Today = *Data.CalendarDateDataArr.at(Day);
        EXPECT_TRUE(Today.isCurrentDay);
        EXPECT_EQ(Data.CalendarDateDataArr[0]->DayComplete, Day > 0);
        const int32 CoinsAfter =
            Profile().GetSoftCurrency() + Cast<UCurrencyCardData>(Today.ItemData)->CurrencyInfo.Amount;

        EXPECT_TRUE(Claim());
        // The answer to the second claim does not matter, only that the coins do not rise again.
        Claim();
        EXPECT_EQ(Profile().GetSoftCurrency(), CoinsAfter);
        EXPECT_FALSE(UDailyRewardManager::HasDailyRewardsToClaim(&Profile()));
        // The first of these visits crosses midnight, which makes the calendar's second entry the
        // current one.
        ComeBackAfter(FTimespan::FromHours(2));
    }
}

// The day of a monthly card's purchase is paid with it; the days after each pay once when claimed.
TEST_P(Daily, AMonthlyCardIsClaimableOnTheDaysThatItPays) {
    // Takes the calendar's reward out of the way, so that anything still claimable must come from
    // the card.
    EXPECT_TRUE(Succeeds([](auto Done) { Service().ClaimDailyReward(Done); }));
    const FDateTime Today = GetPlayersToday(&Profile());
    Backend.Transact(Profile().GetAccountId(), [&](FCall& Call) {
        Call.Profile()["timedCurrencyPackRecords"] =
            FJsonArray{FJsonObject{{"itemID", "MonthlyGems"},
                                   {"startDate", Today.ToIso8601()},
                                   {"expirationDate", (Today + FTimespan::FromDays(30)).ToIso8601()}}};
    });
    // It is 23:01 for the player, still the day of the purchase; the new login brings in the
    // record.
    ComeBackAfter(FTimespan::FromMinutes(1));
    EXPECT_FALSE(UDailyRewardManager::HasDailyRewardsToClaim(&Profile())) << "the day of the purchase";

    ComeBackAfter(FTimespan::FromHours(2));
    // Past midnight the calendar has a reward of its own again, which must be claimed before the
    // card can be tested alone.
    EXPECT_TRUE(Succeeds([](auto Done) { Service().ClaimDailyReward(Done); }));
    EXPECT_TRUE(UDailyRewardManager::HasDailyRewardsToClaim(&Profile())) << "the day after";
    const int32 Gems = Profile().GetHardCurrency();
    EXPECT_TRUE(Succeeds([](auto Done) { Service().ClaimTimedCurrencyPackRewards(Done); }));
    EXPECT_GT(Profile().GetHardCurrency(), Gems) << "it pays what was shown";
    EXPECT_FALSE(UDailyRewardManager::HasDailyRewardsToClaim(&Profile()));
}

// At 11:00 UTC both offsets put the player at 23:00, but on different dates.
INSTANTIATE_TEST_SUITE_P(EastAndWest, Daily, testing::Values(12, -12));

namespace {

class EnergyRecharge : public FOnlinePlayerFixture, public testing::WithParamInterface<FEnergyRechargeCase> {};

}  // namespace

TEST_P(EnergyRecharge, FollowsTheBackEndsRules) {
    // The tuning is changed before the profile arrives, so that the energy is worked out with the
    // case's own rate and maximum. A case without a stored amount sends null for the whole record.
    const FEnergyRechargeCase& Case = GetParam();
    FEnergyManagerData& Tuning = GameData().m_PrivateImp->GlobalGameData.EnergyManagerData;
    Tuning.AccountChargeRate = Case.ChargeRate;
    Tuning.MaxEnergyPerAccountLevel.assign(Case.MaxByLevel.begin(), Case.MaxByLevel.end());
    const FString Record =
        !Case.Stored ? "null"
                     : fmt::format("{{'lastKnownAmount': {}, 'lastChangeTime': '{}'}}", *Case.Stored,
                                   (Backend.Now() - FTimespan::FromMinutes(Case.MinutesSinceChange)).ToIso8601());
    SetProgress(fmt::format("{{'accountLevel': {}, 'energyData': {}}}", Case.AccountLevel, Record));

    const UEnergyManager& Energy = *Service().GetEnergyManager();
    EXPECT_EQ(Energy.GetMaxEnergy(), Case.MaxEnergy);
    EXPECT_NEAR(Energy.GetEnergyExact(), Case.Energy, 0.01) << "the clock moves on a little while the profile arrives";
}

INSTANTIATE_TEST_SUITE_P(Cases, EnergyRecharge, testing::ValuesIn(EnergyRechargeCases),
                         [](const auto& Case) { return std::string(Case.param.Name); });
