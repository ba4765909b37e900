/*
 * Brings fights to an end in different ways and checks that each is decided for the right side and
 * leads back to the frontend map. Each row of the table builds its own fight, and its Finish
 * function causes the ending. The test then waits for the decision, reads the match summary, waits
 * for the clash or victory cinematic where the row names one, and at last for the change of map.
 */
#include "Support/Game/TestFight.h"

#include <gtest/gtest.h>

namespace {

/// Time runs out after each side has dealt that much.
void RunOutOfTime(FTestFight& Fight, float ByPlayer, float ByOpponent) {
    // With no damage stage switched on, the amounts arrive as given, so a clash can be lost by a
    // single point.
    Fight.Foe().TakeCombatDamage(ByPlayer, {}, &Fight.Hero(), DamageMask::None);
    Fight.Hero().TakeCombatDamage(ByOpponent, {}, &Fight.Foe(), DamageMask::None);
    // Only starts the clock. The caller must run the fight for longer than 0.1 before time is up.
    Fight.Mode().StartFightTimer(0.1f);
}

TEST(FightEnd, EachWayOfEndingIsDecidedOnceAndLeavesTheMap) {
    const struct {
        const char* What;
        EGameModeType Mode;
        // Out of time, a story fight is lost even with more damage dealt, while an arena fight
        // goes to the side that dealt more and a draw to the player.
        void (*Finish)(FTestFight&);
        bool bWon;
        const char* Cinematic = "";
    } Cases[] = {
        {"the last opponent falls", EGameModeType::Story, [](FTestFight& F) { F.KnockOut(F.Foe()); }, true,
         "Amarael_A_Victory"},
        {"a fighter falls whose fall ends the fight", EGameModeType::Story,
         [](FTestFight& F) { F.Hero().SetKOEndsFight(true), F.KnockOut(F.Hero()); }, false},
        {"time is up, and a late blow changes nothing", EGameModeType::Story,
         [](FTestFight& F) { RunOutOfTime(F, 50, 0), F.Run(0.2f), F.KnockOut(F.Foe()); }, false},
        {"a drawn clash", EGameModeType::Arena, [](FTestFight& F) { RunOutOfTime(F, 50, 50); }, true, "Arena_Clash"},
        {"a lost clash", EGameModeType::Arena, [](FTestFight& F) { RunOutOfTime(F, 50, 51); }, false, "Arena_Clash"},
        {"a clash without its level", EGameModeType::Arena,
         [](FTestFight& F) { F.Mode().ClashLevelName = "No_Clash", RunOutOfTime(F, 1, 0); }, true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        FTestFight Fight({.Players = {MakeTestFighter("Amarael_A"), MakeTestFighter("Pirouel_A")},
                          .Mode = Case.Mode,
                          .GameData = "{'GlobalGameData': {'ArenaData': {'MatchTimeInSeconds': 90}}}"});
        // Must be set before Finish, because the ending is what loads the cinematic's level and
        // then the frontend.
        GEngine->MapFolders = {"/Test/UI/Maps"};
        Case.Finish(Fight);
        // A knock-out decides at once, but a timer needs some frames.
        Fight.RunUntil([&] { return Fight.Mode().IsCombatOver(); });

        const FMatchSummary Summary = Fight.Mode().BuildMatchSummary();
        EXPECT_EQ(Summary.bPlayerWon, Case.bWon);
        EXPECT_EQ(Summary.bPlayedAndWonClash, Case.bWon && Case.Mode == EGameModeType::Arena);
        if (*Case.Cinematic) {
            Fight.RunUntil(
                [&] { return Fight.World().FindActor("Matinee") && Fight.World().FindStreamingLevel(Case.Cinematic); });
        }
        Fight.RunUntil([&] { return Fight.World().GetMapName() == "Frontend"; }, 20);
    }
}

}  // namespace
