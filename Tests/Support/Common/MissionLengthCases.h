#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

/// How long an operation lasts, to the tick, once completion speed upgrades are bought. The game shows the end and
/// the back end sets it, so both must pass every case.
struct FMissionLengthCase {
    std::string_view Name;
    int DurationMinutes = 90;
    /// The bonus of each completion speed upgrade bought, in the order bought.
    std::vector<double> SpeedBonuses;

    int64_t Ticks = 0;
};

inline const std::vector<FMissionLengthCase> MissionLengthCases = {
    {.Name = "WithoutAnUpgradeItLastsItsMinutes", .Ticks = 54'000'000'000},
    {.Name = "DoubleSpeedHalvesItExactly", .SpeedBonuses = {1.0}, .Ticks = 27'000'000'000},
    {.Name = "ATenthFasterIsCutToTheTick", .SpeedBonuses = {0.1}, .Ticks = 49'090'909'090},
    {.Name = "BonusesAddUpBeforeTheyDivide",
     .DurationMinutes = 60,
     .SpeedBonuses = {0.1, 0.1, 0.1},
     .Ticks = 27'692'307'692},
    {.Name = "AnHourAtDoubleSpeedIsHalfAnHour", .DurationMinutes = 60, .SpeedBonuses = {1.0}, .Ticks = 18'000'000'000},
    {.Name = "ADayATenthFaster", .DurationMinutes = 1440, .SpeedBonuses = {0.1}, .Ticks = 785'454'545'454},
};

/// Names a case in a test's messages.
inline void PrintTo(const FMissionLengthCase& Case, std::ostream* Os) {
    *Os << Case.Name;
}
