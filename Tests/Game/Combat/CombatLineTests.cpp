/*
 * Checks how a combat line keeps two fighters in their places, on a bare engine without a running
 * fight. The fixture sets the distances, spawns a line turned along Y and puts a player and an
 * enemy on it; the tests then move the fighters or the start point and compare places. Tuned
 * distances lie between bodies, so centres stand 110 further apart: at least 120 and at most 810.
 * The line ends at 500 either way and a body may overhang by its radius, which limits a centre to
 * 555.
 */
#include "App/PersistentGameData.h"
#include "Combat/CombatLine.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Support/Engine/TestEngine.h"

#include <gtest/gtest.h>

namespace {

/// A line of 1000 along +Y, with two fighters of radius 55.
class CombatLine : public testing::Test {
protected:
    CombatLine() {
        UPersistentGameData& Tuning = UPersistentGameData::Get();
        Tuning.FightDistance = 60;
        Tuning.MinFightDistance = 10;
        Tuning.MaxFightDistance = 700;
        Player->SetIsPlayerCharacter(true);
        Line->LineLength = 1000;
        // The two calls after this one already place the fighters, so the distances and the bounds
        // must be known by then.
        Line->ComputeLineBounds();
        Line->SetLinePlayer(Player, true);
        Line->SetLineEnemy(Enemy, true);
    }

    void ExpectPlaces(float PlayerY, float EnemyY) const {
        EXPECT_TRUE(Player->GetActorLocation().Equals({0, PlayerY, 0}, 0.01f)) << Player->GetActorLocation().Y;
        EXPECT_TRUE(Enemy->GetActorLocation().Equals({0, EnemyY, 0}, 0.01f)) << Enemy->GetActorLocation().Y;
    }

    FTestEngine Engine{{.GameSingleton = "PersistentGameData"}};
    ACombatLine* Line = Engine.Spawn<ACombatLine>({}, {0, 90, 0});
    ACombatCharacter* Player = Engine.Spawn<ACombatCharacter>();
    ACombatCharacter* Enemy = Engine.Spawn<ACombatCharacter>();
};

TEST_F(CombatLine, FightersStartFacingEachOtherAtTheDistanceBetweenTheirBodies) {
    // The player stands half of FightDistance before the middle, at -30, and the enemy 60 + 110
    // further on, at 140.
    ExpectPlaces(-30, 140);
    EXPECT_NEAR(Player->GetActorRotation().Yaw, 90, 0.01f);
    EXPECT_NEAR(Enemy->GetActorRotation().Yaw, -90, 0.01f);

    Line->StartPointOffset = -100;
    // The wider distance moves the enemy alone: the player goes to -30 - 100 = -130, the enemy to
    // -130 + 300 + 110 = 280.
    Line->ResetActorPositions(Player, Enemy, 300);
    ExpectPlaces(-130, 280);
}

TEST_F(CombatLine, ConstraintsKeepThePairOnTheLineAndAtALegalDistance) {
    using FConstraint = void (ACombatLine::*)(ACombatCharacter*);
    const FConstraint Free = &ACombatLine::ConstrainFighter;
    // The last two rows shift both fighters by the same amount, so the 30 between them survives. A
    // victim may go as far as 555, but a thrower stops at 555 - 120 = 435.
    const struct {
        const char* What;
        FConstraint Constrain;
        ACombatCharacter* Mover;
        float PlayerY, EnemyY, ExpectedPlayerY, ExpectedEnemyY;
    } Cases[] = {
        {"nothing to mend", Free, Player, 0, 300, 0, 300},
        {"pushes the opponent", Free, Player, 0, 100, 0, 120},
        {"stops in the far corner, leaving room", Free, Player, 600, 500, 435, 555},
        {"overhangs its own end", Free, Player, -900, 0, -555, 0},
        {"is held back", Free, Player, -500, 500, -310, 500},
        {"the opponent, cornering", Free, Enemy, -500, -600, -555, -435},
        {"the opponent, held back", Free, Enemy, -500, 500, -500, 310},
        {"a thrown fighter", &ACombatLine::ConstrainPuppetMoveVictim, Player, 600, 570, 555, 525},
        {"a thrower", &ACombatLine::ConstrainPuppetMovePair, Player, 600, 570, 435, 405},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        Player->SetActorLocation({0, Case.PlayerY, 0});
        Enemy->SetActorLocation({0, Case.EnemyY, 0});
        (Line->*Case.Constrain)(Case.Mover);
        ExpectPlaces(Case.ExpectedPlayerY, Case.ExpectedEnemyY);
    }
}

TEST_F(CombatLine, ALoneFighterIsOnlyKeptWithinTheBoundsWhichCountAsInside) {
    Line->SetLineEnemy(nullptr, true);
    EXPECT_FALSE(Enemy->CurrentCombatLine);
    Player->SetActorLocation({50, -900, 7});
    Line->ConstrainFighter(Player);
    // Sideways a fighter may stray 10 from the line, and its height is left alone.
    EXPECT_TRUE(Player->GetActorLocation().Equals({10, -555, 7}, 0.01f));
    EXPECT_TRUE(Line->IsMoveWithinLine(Player, {0, 0}));
    EXPECT_FALSE(Line->IsMoveWithinLine(Player, {0, -1}));
}

TEST_F(CombatLine, AFighterSwappedInBehindItsEndPushesTheOpponentOut) {
    Enemy->SetActorLocation({0, -450, 0});
    Line->PlaceSwappedInFighter(Player);
    ExpectPlaces(-555, -435);
}

}  // namespace
