#pragma once

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

/// How energy recharges. The game shows it and the back end charges by it, so both must pass every case.
struct FEnergyRechargeCase {
    std::string_view Name;
    /// The amount stored at the last change; none when the profile has no energy record.
    std::optional<double> Stored;
    double MinutesSinceChange = 0;
    int ChargeRate = 4;
    std::vector<int> MaxByLevel = {15, 20, 25};
    /// As the profile stores it.
    int AccountLevel = 1;

    double Energy = 0;
    int MaxEnergy = 20;
};

inline const std::vector<FEnergyRechargeCase> EnergyRechargeCases = {
    {.Name = "RechargesByTheHour", .Stored = 10.5, .MinutesSinceChange = 30, .Energy = 12.5},
    {.Name = "StopsAtTheMaximum", .Stored = 0, .MinutesSinceChange = 600, .Energy = 20},
    {.Name = "AboveTheMaximumStaysAsItIs", .Stored = 25, .MinutesSinceChange = 300, .Energy = 25},
    {.Name = "AChangeAfterNowTakesNothing", .Stored = 10, .MinutesSinceChange = -30, .Energy = 10},
    {.Name = "WithoutARecordItIsFull", .Stored = std::nullopt, .Energy = 20},
    {.Name = "WithoutARateNothingComesBack", .Stored = 2.5, .MinutesSinceChange = 600, .ChargeRate = 0, .Energy = 2.5},
    {.Name = "ALevelPastTheTableHasItsLastEntry",
     .Stored = 0,
     .MinutesSinceChange = 60,
     .AccountLevel = 7,
     .Energy = 4,
     .MaxEnergy = 25},
    {.Name = "ALevelBelowOneCountsAsOne", .Stored = 19, .MinutesSinceChange = 60, .AccountLevel = 0, .Energy = 20},
    {.Name = "AnEmptyTableMeansTen",
     .Stored = 9,
     .MinutesSinceChange = 60,
     .MaxByLevel = {},
     .Energy = 10,
     .MaxEnergy = 10},
};

/// Names a case in a test's messages.
inline void PrintTo(const FEnergyRechargeCase& Case, std::ostream* Os) {
    *Os << Case.Name;
}
