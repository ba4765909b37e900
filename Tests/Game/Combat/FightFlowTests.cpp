/*
 * Plays whole fights through setup, tags, replacements after a knock-out and a super move.
 * FTestFight builds the fight and returns once both sides are free to act, so a test can give its
 * order straight away. Most of what follows takes several frames, so the tests run the fight until
 * a state is reached and only then check who holds the ring, what the health is and what the clock
 * shows.
 */
#include "App/PersistentGameData.h"
#include "Combat/CombatLine.h"
#include "Combat/Rendering/CombatRenderingFX.h"
#include "Support/Game/TestFight.h"
#include "UI/HUD/MiniGames/MiniGameBase.h"
#include "UI/HUD/UMGHUD.h"
#include "World/Visual/Material.h"

#include <gtest/gtest.h>

namespace {

// Turns names into definitions with the default test values, in the order in which the fighters
// enter.
std::vector<FCharacterDefinition> MakeTeam(std::initializer_list<FName> Types) {
    std::vector<FCharacterDefinition> Team;
    for (const FName Type : Types) Team.push_back(MakeTestFighter(Type));
    return Team;
}

TEST(FightSetUp, AFighterWithoutABlueprintSitsOutAndShiftsNobody) {
    auto Players = MakeTeam({"Nobody_A", "Pirouel_A", "Tarnex_A"});
    // Marks the second definition, so that the test can tell whether a fighter who is left out
    // makes the next one take the wrong definition.
    Players[1].Health = 111;
    FTestFight Fight({.Players = Players});

    ASSERT_EQ(Fight.Mode().AllPlayers.size(), 2u);
    EXPECT_EQ(Fight.Hero().CharacterType, "Pirouel_A");
    EXPECT_EQ(Fight.Hero().HealthMax, 111);
    EXPECT_TRUE(Fight.Mode().AllPlayers[1]->IsHidden());
    // The fighter who sits out costs no star.
    EXPECT_EQ(Fight.Mode().GetStarCount(), 3);
}

TEST(FightSetUp, AnEmptySideStartsNoFight) {
    // The constructor already waits for the fight to start, so it is what throws.
    EXPECT_THROW(FTestFight({.Opponents = MakeTeam({"Nobody_A"})}), std::runtime_error);
}

TEST(FightSetUp, AnIntroEndsWithBothFightersFreeAtTheirMarks) {
    FTestFight Fight({.Opponents = MakeTeam({"Drummok_A"})});

    // The time has passed inside the constructor, which shows that the intro was really played and
    // not skipped.
    EXPECT_GT(Fight.World().GetTimeSeconds(), 2.0f);
    EXPECT_FALSE(Fight.World().FindStreamingLevel("Drummok_A_Intro"));
    EXPECT_NEAR(Fight.Hero().GetEnemyDistance(), UPersistentGameData::Get().FightDistance, 1.0f);
    EXPECT_TRUE(Fight.Hero().IsIdle() && Fight.Foe().IsIdle());
}

TEST(FightSwaps, ATagHandsOverTheRingTheEnemyAndTheLine) {
    FTestFight Fight(
        {.Players = MakeTeam({"Amarael_A", "Pirouel_A"}),
         .GameData = "{'GlobalGameData': {'CharacterData': {'TagInPowerBonus': 1, 'DefaultPowerRegenRate': 0}}}"});
    // Kept as pointers, because Fight.Hero() changes to the other fighter during the tag.
    ACombatCharacter* First = Fight.Mode().AllPlayers[0];
    ACombatCharacter* Second = Fight.Mode().AllPlayers[1];

    ASSERT_TRUE(First->AttemptTagAttackSwap(Second, false));
    Fight.RunUntil([&] { return &Fight.Hero() == Second; });
    // Without regeneration the bonus for tagging in is the only source of power, so exactly 1 is
    // expected.
    EXPECT_FLOAT_EQ(Fight.Mode().GetCurrentPower(true), 1.0f);
    EXPECT_EQ(Fight.Foe().GetEnemyCharacter(), Second);
    EXPECT_EQ(Fight.Mode().CurrentCombatLine->Player, Second);

    // The ring changes hands before the tag attack is over. Only when the newcomer is idle has the
    // first fighter left and the blow landed.
    Fight.RunUntil([&] { return Second->IsIdle(); });
    EXPECT_TRUE(First->IsHidden());
    EXPECT_FALSE(Second->IsHidden());
    EXPECT_LT(Fight.Foe().Health, 1000) << "the tag attack lands";
}

TEST(FightSwaps, AutoSwapForcesTagsAndForbidsChosenOnes) {
    FTestFight Fight({.Players = MakeTeam({"Amarael_A", "Amarael_A"})});
    Fight.Mode().StartAutoSwap(2, 2);
    EXPECT_FALSE(Fight.Mode().CanSwapCharacter(&Fight.Hero(), false));

    // First to the teammate and then back, so the swap repeats. Each turn must come within 4,
    // against the 2 that was asked for.
    for (const int32 Next : {1, 0}) {
        Fight.RunUntil([&] { return &Fight.Hero() == Fight.Mode().AllPlayers[Next]; }, 4);
    }
}

TEST(FightSwaps, ATeammateStepsInForAFighterWhoIsDown) {
    FTestFight Fight({.Players = MakeTeam({"Amarael_A", "Pirouel_A"})});
    Fight.KnockOut(Fight.Hero());

    Fight.RunUntil([&] { return Fight.Hero().IsAlive() && Fight.Hero().IsIdle(); });
    EXPECT_FALSE(Fight.Mode().IsCombatOver());
    // One star is lost with the fighter who fell.
    EXPECT_EQ(Fight.Mode().GetStarCount(), 2);
}

TEST(FightSuper, StopsTheClockBehindFogAndHitsWhenItIsOver) {
    FCharacterDefinition Star = MakeTestFighter("Amarael_A");
    Star.SpecialAbilityLevels.fill(1);
    // Enough health for both to outlast the super move, since the test ends with the two of them
    // idle.
    Star.Health = 100000;
    FCharacterDefinition Target = MakeTestFighter("BanditThug_A");
    Target.Health = 100000;
    FTestFight Fight({.Players = {Star}, .Opponents = {Target}});
    ACombatGameMode& Mode = Fight.Mode();
    // Reads the value afresh at each call: 1 is full fog and 0 is none.
    const auto GetFog = [&] {
        return Mode.GetRenderFX()->targetCollectionInstance->GetScalarParameterValue("SuperFogValue");
    };

    // A super move costs power, and a fight does not start with enough of it.
    Mode.SetCurrentPower(true, 10);
    ASSERT_TRUE(Fight.Hero().AttemptSpecialMove(ECombatAttackType::SuperMove));
    Fight.RunUntil([&] { return Mode.bSuperCinematicPlaying; });
    // Taken once the cinematic plays, so any later difference would mean that the clock ran on.
    const float Clock = Mode.FightTimeElapsed;
    Fight.Run(1);
    Mode.OpenPauseMenu();
    EXPECT_FALSE(Mode.bPauseMenuOpen);
    EXPECT_EQ(GetFog(), 1.0f);
    EXPECT_EQ(Mode.FightTimeElapsed, Clock);
    EXPECT_EQ(Fight.Foe().Health, 100000);

    // Midway the cinematic waits for the player's swipe.
    UUMGHUD& HUD = Fight.HUD();
    Fight.RunUntil([&] { return HUD.CurrentMiniGame && HUD.CurrentMiniGame->IsActive; });
    // Stops early if the cinematic ends by itself, which the next check then reports.
    for (int32 Frame = 0; Frame < 180 && Mode.bSuperCinematicPlaying; ++Frame) Fight.Step();
    EXPECT_TRUE(Mode.bSuperCinematicPlaying) << "it waits for the swipe";
    HUD.HandleMiniGameGesture(EInputGestures::Gesture_SwipeUp, {});
    Fight.RunUntil([&] { return !Mode.bSuperCinematicPlaying; });
    EXPECT_LT(Fight.Foe().Health, 100000);
    // The fog fades over some frames after the cinematic, so it belongs to the wait.
    Fight.RunUntil([&] { return Fight.Hero().IsIdle() && Fight.Foe().IsIdle() && GetFog() == 0.0f; });

    UCombatRenderingFX::StartSuperMoveFog(&Mode, 0);
    Fight.Step();
    EXPECT_EQ(GetFog(), 1.0f) << "a fade of no length jumps";
}

}  // namespace
