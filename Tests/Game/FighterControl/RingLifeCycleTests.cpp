#include "FighterControl/PlayerCombatController.h"
#include "Support/Game/RecordingHUD.h"
#include "Support/Game/TestFight.h"

#include <gtest/gtest.h>

namespace {

// A state that waits for its montage is over at once when the fighter has none, on either side: a fighter who has
// left the ring gets no tick that would end it.
TEST(RingLifeCycle, AKnockOutWithoutItsMontageEndsTheFightAtOnce) {
    for (const bool bPlayerSide : {true, false}) {
        FRecordingHUD Recorder;
        FTestFight Fight;
        Fight.Mode().CurrentPlayerController->ReplaceFightHUD(&Recorder);
        ACombatCharacter& Loser = bPlayerSide ? Fight.Hero() : Fight.Foe();
        Loser.MiscAnims.MiscAnims[ECombatMiscAnimType::KOStart] = {};
        FTestFight::KnockOut(Loser);
        EXPECT_TRUE(Recorder.HeardOf("FadeOutHUD")) << (bPlayerSide ? "the player's fighter" : "the opponent");
    }
}

}  // namespace
