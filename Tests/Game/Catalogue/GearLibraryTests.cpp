/*
 * Runs the gear library on a small set of made-up game data and checks its sums for levelling,
 * feeding and breaking down gear. Each test gets its own offline game from the fixture, makes
 * cards through Piece where it needs them, and compares the answers with numbers worked out from
 * that data. The last test asks for things the data does not hold.
 */
#include <gtest/gtest.h>

#include "Catalogue/GearLibrary.h"
#include "Catalogue/ItemData.h"
#include "Profile/ProfileRecords.h"
#include "Support/Game/OfflineGame.h"

namespace {

class GearLibrary : public testing::Test {
protected:
    UGearCardData* Piece(FName Id, int32 Level, int32 Points = 0) {
        return Library.CreateGearCardData({.ID = Id, .level = Level, .points = Points});
    }

    // Cap names no rarity and levels by the Common points. Game must stay declared above Library,
    // which is bound to something Game holds.
    FOfflineGame Game{R"({
      'GlobalGameData': {'Gear': {'MaxGearLevel': 4, 'IdenticalGearFeedMultiplier': 1.5, 'GearBreakdownCostBaseline': 12.5,
        'GearPointsNeededToLevelUp': {'Common': [10, 20, 30, 40], 'Rare': [25]}}},
      'Gear': [{'__type': 'GearBaseStats', 'uniqueKey': 'Cap'}, null,
               {'__type': 'GearBaseStats', 'uniqueKey': 'Crown', 'rarity': 'Rare'}]})"};
    UGearLibrary& Library = *Game->m_GearLibrary;
};

// Points are spent level by level: 35 from level 1 pay 10 and then 20, which leaves 5 at level 3.
// Level 4 is the maximum, so its listed 40 is not spent.
TEST_F(GearLibrary, PreviewsLevelUps) {
    const struct {
        const char* What;
        int32 Level, Points, Added, NewLevel, NewPoints;
    } Cases[] = {
        {"one short", 1, 4, 5, 1, 9},
        {"exactly enough", 1, 4, 6, 2, 0},
        {"two levels", 1, 0, 35, 3, 5},
        {"the rest is kept at the top", 2, 0, 500, 4, 450},
        {"already at the top", 4, 7, 500, 4, 507},
        {"no such level", 0, 0, 500, 0, 500},
    };
    for (const auto& Case : Cases) {
        const FGearLevelUpPreview Preview =
            Library.PreviewGearLevelUp(Piece("Cap", Case.Level, Case.Points), Case.Added);
        EXPECT_EQ(Preview.Level, Case.NewLevel) << Case.What;
        EXPECT_EQ(Preview.Points, Case.NewPoints) << Case.What;
    }
}

TEST_F(GearLibrary, MeasuresProgressAgainstTheLevelsOwnPoints) {
    const struct {
        const char* What;
        int32 Level, Points;
        float Progress;
    } Cases[] = {
        {"a quarter of level 2's points", 2, 5, 0.25f},
        {"level 3 spends 30", 3, 15, 0.5f},
        {"full at the top, whatever is kept", 4, 0, 1.0f},
        {"no such level", 0, 5, 0.0f},
    };
    for (const auto& Case : Cases) {
        EXPECT_FLOAT_EQ(Library.GetLevelProgress(Case.Level, Case.Points, EGearRarity::Common), Case.Progress)
            << Case.What;
    }
}

// Two cards of one id earn the multiplier: 75 * 1.5 = 112.5, cut to 112. Breaking down level 3
// costs 3 * 12.5 = 37.5, cut to 37.
TEST_F(GearLibrary, PricesFeedingAndBreakdown) {
    EXPECT_EQ(Library.GetFeedValue(Piece("Cap", 1), Piece("Crown", 3)), 75);
    EXPECT_EQ(Library.GetFeedValue(Piece("Crown", 1), Piece("Crown", 3)), 112);
    EXPECT_EQ(Library.GetBreakdownCost(3), 37);
}

TEST_F(GearLibrary, SurvivesWhatTheGameDataLacks) {
    EXPECT_EQ(Library.GetGearPointsNeeded(5, EGearRarity::Common), -1);
    EXPECT_EQ(Library.GetGearPointsNeeded(1, EGearRarity::Max), -1);
    EXPECT_EQ(Library.GetRerollCost(4), -1);
    EXPECT_EQ(Library.GetRandomEffectUnlockLevel(2), 50);
    EXPECT_EQ(Library.GetRandomEffectUnlockLevel(3), -1);
    // The unknown id is left out, so two requests make one card.
    EXPECT_EQ(Library.CreateGearCards({{.ID = "Gone"}, {.ID = "Cap"}}).size(), 1u);
}

}  // namespace
