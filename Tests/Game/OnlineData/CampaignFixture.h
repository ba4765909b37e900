#pragma once

#include "App/PersistentGameData.h"
#include "Catalogue/CharacterCardData.h"
#include "DataServiceFixture.h"

/// Plays the sample campaign through the data service, waiting for each answer.
class FCampaignFixture : public FOnlinePlayerFixture {
protected:
    static inline const FName CampaignName = "Campaign1";

    /// The first is also the story's battle, and has its name.
    static FName Battle(int32 Number) {
        return Number == 1 ? FName("C1_B1") : FName(fmt::format("Chapter1Battle{}", Number));
    }

    /// The map to open.
    std::optional<FString> Start(int32 Number, EDifficulty Difficulty = EDifficulty::Normal) {
        return Await<FString>(
            [&](auto Done) { Service().StartCampaignBattle(CampaignName, Battle(Number), Difficulty, true, Done); });
    }

    TObjectPtr<UMatchResultsMenuData> AwaitResults() {
        const auto Results =
            Await<TObjectPtr<UMatchResultsMenuData>>([](auto Done) { Service().GetMatchResultsData(Done); });
        // The service keeps its completion, which must not outlive this call.
        Service().GetMatchResultsData({});
        return Results.value();
    }

    TObjectPtr<UMatchResultsMenuData> Report(bool bWon, int32 Stars = 3) {
        Service().CompleteCampaignBattle({.bPlayerWon = bWon}, Stars);
        return AwaitResults();
    }

    TObjectPtr<UMatchResultsMenuData> Win(int32 Number, int32 Stars = 3, EDifficulty Difficulty = EDifficulty::Normal) {
        EXPECT_TRUE(Start(Number, Difficulty)) << "battle " << Number;
        return Report(true, Stars);
    }
};
