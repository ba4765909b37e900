/*
 * Sends cheats as console text through GEngine->Exec into a staged fight of two against two, then
 * checks what they changed. The manager of the first player controller is read for flags, the
 * fighters for health and the game mode for the result. On-screen messages are read back from the
 * engine, which shows whether a cheat announces itself. The fixture is built anew for each test,
 * so the order of commands matters only inside one test.
 */
#include <gtest/gtest.h>

#include "Cheats/CombatCheatManager.h"
#include "FighterControl/PlayerCombatController.h"
#include "Support/Game/TestFight.h"

namespace {

class CombatCheats : public testing::Test {
protected:
    // The cast result is dereferenced at once, so the first player controller must already hold a
    // UCombatCheatManager.
    UCombatCheatManager& Cheats() const {
        return *Cast<UCombatCheatManager>(Fight.World().GetFirstPlayerController()->CheatManager.Get());
    }
    static std::vector<FString> Shown() {
        std::vector<FString> Texts;
        for (const FOnScreenMessage& Message : GEngine->GetOnScreenMessages()) Texts.push_back(Message.Text);
        return Texts;
    }
    // Passes on the result of Exec: false for an argument that the cheat does not accept, true for
    // a cheat that merely finds nobody to act on.
    bool Run(const FString& Line) { return GEngine->Exec(Line); }

    FTestFight Fight{{.Players = {MakeTestFighter("Amarael_A"), MakeTestFighter("Pirouel_A")},
                      .Opponents = {MakeTestFighter("BanditThug_A"), MakeTestFighter("BruteThug_A")}}};
};

TEST_F(CombatCheats, SuperModeSetsAndClearsItsFiveFlagsWhateverTheirOwnState) {
    UCombatCheatManager& Flags = Cheats();
    // God mode goes on first, so super mode meets a flag that is already set. Were each flag
    // flipped instead of set, PlayerGod would be off in the loop below.
    ASSERT_TRUE(Run("CheatGod"));
    EXPECT_EQ(Shown().front(), "God : true");
    Run("CheatSuperMode");
    EXPECT_EQ(Shown(), std::vector<FString>{"SuperMode : true"}) << "the newer text replaces the older";
    for (const bool Flag :
         {Flags.SuperMode, Flags.PlayerGod, Flags.AIGodMode, Flags.FastPlayerPowerRegen, Flags.AllPlayerSpecials})
        EXPECT_TRUE(Flag);
    Run("CheatSuperMode");
    EXPECT_FALSE(Flags.PlayerGod) << "cleared, although it was set on its own before";
    EXPECT_FALSE(Flags.AllPlayerSpecials);

    // PlayerGod is false here, so the two runs take it to true and back to false.
    Run("CheatGod");
    Run("CheatGod");
    EXPECT_EQ(Shown().front(), "God : false");
    EXPECT_FALSE(Flags.PlayerGod);
    Run("CheatToggleStats");
    EXPECT_TRUE(Flags.ToggleStats);
    EXPECT_EQ(Shown().front(), "God : false") << "a silent toggle says nothing";
}

TEST_F(CombatCheats, TeamHealthIsSetOnBothValues) {
    const ACombatGameMode& Mode = Fight.Mode();
    Run("CheatHardAI");
    for (const ACombatCharacter* Foe : Mode.GetActiveAICharacters()) EXPECT_EQ(Foe->HealthMax, INT32_MAX);
    Run("CheatHealAll");
    for (const ACombatCharacter* Foe : Mode.GetActiveAICharacters()) EXPECT_EQ(Foe->Health, INT32_MAX);

    Run("CheatEasyAI");
    // Puts the health below the lowered maximum, so that the heal has to raise it from 1 to 5.
    Fight.Foe().Health = 1;
    Run("CheatHealAll");
    EXPECT_EQ(Fight.Foe().Health, 5) << "healed only to the lowered maximum";
    Run("CheatEasyPlayer");
    EXPECT_EQ(Fight.Hero().HealthMax, 5);
    EXPECT_FALSE(Cheats().EasyToKillPlayer) << "the flag is not touched";
}

TEST_F(CombatCheats, HitsAndKnockOutsReachTheFighterInTheRing) {
    const int32 Before = Fight.Hero().Health;
    Run("CheatTakeDamage Head");
    EXPECT_LT(Fight.Hero().Health, Before);

    // Taken before the knock-out, so the health is read from the fighter who was hit, whatever
    // Foe() returns afterwards.
    ACombatCharacter& Foe = Fight.Foe();
    Run("CheatKillAI");
    EXPECT_LE(Foe.Health, 0) << "its whole maximum, whatever its defence";
    EXPECT_FALSE(Run("CheatTakeDamage Sideways")) << "no such reaction";
}

TEST_F(CombatCheats, WinAndLoseOnlyEndAFightUnderWay) {
    Fight.Mode().bCombatStarted = false;
    Run("CheatWin");
    EXPECT_FALSE(Fight.Mode().IsCombatOver()) << "before the fighters are in the ring";
    Fight.Mode().bCombatStarted = true;
    Run("CheatLose");
    EXPECT_TRUE(Fight.Mode().IsCombatOver());
    EXPECT_FALSE(Fight.Mode().bPlayerWon);
    // A win after the loss must change nothing: bPlayerWon keeps the false that CheatLose left.
    Run("CheatWin");
    EXPECT_FALSE(Fight.Mode().bPlayerWon) << "the results stand";
}

TEST_F(CombatCheats, TheLightingTestAlternatesAndKeepsTheAIPassive) {
    UCombatCheatManager& Flags = Cheats();
    Flags.IsLightingTestForward = true;
    // The flag is checked before each run, so a pass confirms the flip made by the previous one:
    // true as set above, then false, then true again.
    for (const bool bForward : {true, false, true}) {
        EXPECT_EQ(Flags.IsLightingTestForward, bForward);
        Run("ToggleLightingTest");
        EXPECT_TRUE(Flags.PassiveAI && Flags.IsLightingTest);
    }
    EXPECT_TRUE(Shown().empty()) << "nothing is announced";

    // With no current AI fighter, the cheats aimed at that side must still count as handled.
    Fight.Mode().CurrentAICharacter = nullptr;
    EXPECT_TRUE(Run("ToggleLightingTest")) << "a side without a fighter is skipped";
    for (const char* Line : {"CheatKillAI", "CheatForceAISwap", "CheatApplyDOTToAI", "CheatSetAIStunned 2"})
        EXPECT_TRUE(Run(Line)) << Line;
}

}  // namespace
