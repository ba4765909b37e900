/*
 * Lets a fight play itself to the end while a recorder stands in for its HUD. The test hands the
 * recorder to the player's controller, turns auto play on, waits for the final text and then looks
 * for the calls that a fight must make on the way.
 */
#include "FighterControl/PlayerCombatController.h"
#include "Support/Game/RecordingHUD.h"
#include "Support/Game/TestFight.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/HUD/HUDMeters.h"
#include "UI/HUD/UMGHUD.h"

#include <gtest/gtest.h>

namespace {

TEST(FightHUD, AWholeFightSpeaksToTheHUDThatItIsGiven) {
    FCharacterDefinition Striker = MakeTestFighter("Amarael_A");
    Striker.AIBehaviorDefinition.AIMinAttackDelay = Striker.AIBehaviorDefinition.AIMaxAttackDelay = 0.5f;
    // Declared before the fight and so destroyed after it, as the fight keeps calling it to the
    // end.
    FRecordingHUD Recorder;
    FTestFight Fight({.Players = {Striker}});
    // Read before the exchange, to compare with at the end.
    const FText ComboBefore = Fight.HUD().mPlayerComboMeter->mComboCount->GetText();
    Fight.Mode().CurrentPlayerController->ReplaceFightHUD(&Recorder);

    ASSERT_TRUE(Fight.Mode().ToggleAutoPlay());
    Fight.RunUntil([&] { return Recorder.HeardOf("ShowEndOfFightText player"); },
                   300);  // the player's auto play beats a foe who never starts an attack

    EXPECT_GT(Recorder.CountOf("ShowDamageText opponent"), 3);
    EXPECT_GT(Recorder.CountOf("OnComboHit player"), 0);
    EXPECT_TRUE(Recorder.HeardOf("NotifyMiniGameCharacterKilled"));
    EXPECT_TRUE(Recorder.HeardOf("FadeOutHUD"));
    EXPECT_EQ(Fight.HUD().mPlayerComboMeter->mComboCount->GetText().ToString(), ComboBefore.ToString())
        << "the HUD on screen heard none of it";
}

}  // namespace
