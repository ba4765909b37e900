/*
 * Plays the special and super moves of the character library in whole fights and checks that they
 * do their work and leave the hero able to act again. Every move gets a fight of its own with the
 * hero's power set to 10, so that neither damage nor spent power carries over. The closing wait
 * for a free hero is what shows that a move ends.
 */
#include "Catalogue/CharacterLibrary.h"
#include "ControlFixture.h"
#include "Support/Engine/Touches.h"
#include "UI/HUD/MiniGames/MiniGameBase.h"
#include "UI/HUD/MiniGames/MiniGames.h"
#include "UI/HUD/UMGHUD.h"

using enum ECombatAttackType;

TEST(MoveSet, EverySpecialOfEveryFighterHitsFromAfarAndEnds) {
    for (const FCharacterTypeDefinition& Character : GetDefault<UCharacterLibrary>()->Characters) {
        for (const ECombatAttackType Special : {SpecialAttack1, SpecialAttack2, SpecialAttack3}) {
            SCOPED_TRACE(fmt::format("{} {}", Character.CharacterType, EnumName(Special)));
            FPlayedFight Fight({.Players = MakeTeam({Character.CharacterType})});
            Fight.Mode().SetCurrentPower(true, 10.0f);
            Fight.Foe().MoveToDistanceFromEnemy(600.0f);

            ASSERT_TRUE(Fight.Hero().AttemptSpecialMove(Special));
            if (Fight.Hero().IsSpecialMoveDefensive(Special)) {
                // A defensive special is held until it is released, so it runs for half a second,
                // is checked, and is let go before the wait for a free hero.
                Fight.Run(0.5f);
                EXPECT_TRUE(Fight.Hero().IsPerformingDefensiveSpecial());
                EXPECT_LT(Fight.Mode().GetCurrentPower(true), 10.0f) << "a held guard costs power while it lasts";
                Fight.Hero().ReleaseSpecialMove(Special);
            } else {
                EXPECT_TRUE(Fight.TimeUntilHurt(Fight.Foe(), 4.0f)) << "even when its mini-game is left to run out";
            }
            Fight.RunUntilHeroIsFree();
        }
    }
}

TEST(MoveSet, EverySuperOfEveryCardLandsAfterItsCinematicAndEnds) {
    for (const FCharacterTypeDefinition& Character : GetDefault<UCharacterLibrary>()->Characters) {
        if (Character.SuperLevelName.IsNone()) continue;
        SCOPED_TRACE(Character.CharacterType.ToString());
        std::vector<FCharacterDefinition> Team = MakeTeam({Character.CharacterType});
        // An ability at level 0 is one the fighter does not have, so all are raised to 1, the
        // super among them.
        Team[0].SpecialAbilityLevels.fill(1);
        FPlayedFight Fight({.Players = Team});
        ACombatGameMode& Mode = Fight.Mode();
        Mode.SetCurrentPower(true, 10.0f);
        const int32 Health = Fight.Foe().Health;

        ASSERT_TRUE(Fight.Hero().AttemptSpecialMove(SuperMove));
        // The start has to be seen first: the later wait for the cinematic's end would otherwise
        // be over at once, before the blow.
        Fight.RunUntil([&] { return Mode.bSuperCinematicPlaying; });
        // The cinematic asks for a swipe or a press on its way, and waits for it.
        UUMGHUD& HUD = Fight.HUD();
        // There may be no mini-game yet, so the pointer is tested before its flag.
        const auto Asking = [&] { return HUD.CurrentMiniGame && HUD.CurrentMiniGame->IsActive; };
        Fight.RunUntil(Asking);
        if (Cast<UUMGHUDMiniGameSwipe>(HUD.CurrentMiniGame)) {
            HUD.HandleMiniGameGesture(EInputGestures::Gesture_SwipeUp, {});
        } else {
            Tap("mMainButton");
        }
        Fight.RunUntil([&] { return !Mode.bSuperCinematicPlaying; });
        EXPECT_LT(Fight.Foe().Health, Health);
        Fight.RunUntilHeroIsFree();
    }
}

TEST(MoveSet, AWonMiniGameStrengthensItsSpecialAndGivesTheScreenBack) {
    const auto DamageAfterMashing = [](int32 Presses) {
        FPlayedFight Fight({.Players = MakeTeam({"Amarael_A"})});
        Fight.Mode().SetCurrentPower(true, 10.0f);
        Fight.Hero().AttemptSpecialMove(SpecialAttack2);
        Fight.HoldTwoFingers(true);
        Fight.Run(0.5f);
        Fight.HoldTwoFingers(false);
        for (; Presses > 0; --Presses) {
            Tap("mMainButton");
            // A step after each press puts the presses in separate frames.
            Fight.Step();
        }
        Fight.RunUntilHeroIsFree();  // the block ended with the fingers that lifted meanwhile
        return Fight.Foe().HealthMax - Fight.Foe().Health;
    };
    // The fight without presses gives the base damage. Eight presses must bring half as much
    // again, so a base of 200 would call for 300, within 2 points.
    EXPECT_NEAR(DamageAfterMashing(8), DamageAfterMashing(0) * 1.5, 2);
}
