#pragma once

#include "OrvexModels.h"

namespace orvex {
class LeaderboardOptions;
}

/// Which part of a leaderboard to ask for.
struct FOrvexLeaderboardOptions {
    std::vector<FString> Fields;
    /// Of a key that is given twice, the last value counts.
    std::vector<std::pair<FString, FString>> Groups;
    int32 Count = 25;

    void SetCount(int32 InCount) { Count = InCount; }
    void AddGroup(FString Key, FString Value) { Groups.emplace_back(std::move(Key), std::move(Value)); }
    void ApplyTo(orvex::LeaderboardOptions& Options) const;
};

struct FOrvexObjectLeaderboardEntry {
    DECLARE_STRUCT(FOrvexObjectLeaderboardEntry)
    TObjectPtr<UOrvexObject> object;
    int32 rank = 0;
};
