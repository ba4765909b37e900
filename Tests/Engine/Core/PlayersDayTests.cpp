#include "Core/PlayersDay.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

const FTimespan Westernmost = FTimespan::FromHours(-12);
const FTimespan Easternmost = FTimespan::FromHours(14);

/// A call of the game: a moment in UTC, and the zone that the device is in then.
struct FCall {
    FDateTime Utc;
    FTimespan UtcOffset;
};

/// The moments of a journey at which a day began, one call after another.
std::vector<FDateTime> DaysBegun(const std::vector<FCall>& Journey) {
    std::vector<FDateTime> Begun;
    std::optional<FPlayersDay> Latest;
    for (const FCall& Call : Journey) {
        const FPlayersDay Day = GetPlayersDay(Latest, Call.Utc, Call.UtcOffset);
        if (!Latest || Day.Date != Latest->Date) Begun.push_back(Call.Utc);
        Latest = Day;
    }
    return Begun;
}

/// How often the easternmost zone's calendar turns after From, up to To.
int64 EasternTurns(FDateTime From, FDateTime To) {
    return int64(((To + Easternmost).GetDate() - (From + Easternmost).GetDate()).GetTotalDays());
}

TEST(PlayersDay, BeginsAtMostThreeDaysMoreThanTheEasternCalendarTurns) {
    const auto At = [](int32 Day, int32 Hour, int32 Minute, int32 Offset) {
        return FCall{FDateTime(2030, 6, Day, Hour, Minute), FTimespan::FromHours(Offset)};
    };
    const struct {
        const char* What;
        std::vector<FCall> Journey;
        size_t Days;
        int64 Turns;
    } Cases[] = {
        {"at home, a day for each midnight", {At(10, 23, 0, 0), At(11, 0, 0, 0), At(12, 0, 0, 0)}, 3, 1},
        {"west to east across the date line in 22 h 01 min",
         {At(10, 11, 59, -12), At(10, 12, 0, 14), At(11, 10, 0, 14)},
         3,
         1},
        {"three dates current at once, then the east's next, in 23 h 30 min",
         {At(10, 10, 30, -12), At(10, 12, 0, 11), At(10, 13, 0, 14), At(11, 10, 0, 14)},
         4,
         1},
        {"east to west lengthens the day", {At(10, 9, 0, 14), At(10, 11, 0, -12), At(11, 11, 59, -12)}, 1, 2},
    };
    for (const auto& Case : Cases) {
        const std::vector<FDateTime> Begun = DaysBegun(Case.Journey);
        EXPECT_EQ(Begun.size(), Case.Days) << Case.What;
        EXPECT_EQ(EasternTurns(Case.Journey.front().Utc, Case.Journey.back().Utc), Case.Turns) << Case.What;
    }
}

// Many journeys of calls minutes to a day apart, in zones of quarter hours from -12 to +14: within every stretch of
// them, and however the zones move, no day begins earlier than the easternmost calendar allows, bar three.
TEST(PlayersDay, NoJourneyBeginsMoreDaysThanTheBoundAllows) {
    std::mt19937 Dice(20300610);
    std::uniform_int_distribution<int32> Quarter(int32(Westernmost.GetTotalMinutes()) / 15,
                                                 int32(Easternmost.GetTotalMinutes()) / 15);
    const FTimespan Steps[] = {FTimespan::FromMinutes(1), FTimespan::FromMinutes(59), FTimespan::FromHours(1),
                               FTimespan::FromHours(2),   FTimespan::FromHours(5),    FTimespan::FromHours(23)};
    std::uniform_int_distribution<size_t> Step(0, std::size(Steps) - 1);
    int64 MostOverTurns = 0;
    for (int32 Journey = 0; Journey < 20000; ++Journey) {
        std::vector<FCall> Calls;
        FDateTime Utc = FDateTime(2030, 6, 10) + FTimespan::FromMinutes(Journey % 1440);
        for (int32 Call = 0; Call < 8; ++Call) {
            Calls.push_back({Utc, FTimespan::FromMinutes(15.0 * Quarter(Dice))});
            Utc += Steps[Step(Dice)];
        }
        const std::vector<FDateTime> Begun = DaysBegun(Calls);
        for (size_t First = 0; First < Begun.size(); ++First) {
            for (size_t Last = First; Last < Begun.size(); ++Last) {
                const int64 Turns = EasternTurns(Begun[First], Begun[Last]);
                const size_t Days = Last - First + 1;
                ASSERT_LE(int64(Days), Turns + 3) << "journey " << Journey << " from " << Begun[First].ToIso8601();
                MostOverTurns = std::max(MostOverTurns, int64(Days) - Turns);
            }
        }
    }
    EXPECT_EQ(MostOverTurns, 3) << "the bound is met, not only kept";
}

}  // namespace
