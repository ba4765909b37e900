/*
 * Plays the HUD's mini-games and checks the values they report, the input they accept and the time
 * scales they leave behind. The fixture sets up Init so that updates and the final score go to a
 * listener object, which records them in order. Tests start a game through Screen, feed it taps,
 * gestures or touches, advance the fight and compare the recorded lists. The last two tests come
 * in through a cinematic instead and follow world time, pitch and the pause of the matinee.
 */
#include "Animation/MatineeActor.h"
#include "Combat/Cinematics/CinemaMiniGameEvent.h"
#include "Combat/TalvornLevelScriptActor.h"
#include "Core/Random.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/TestFight.h"
#include "UI/HUD/MiniGames/MiniGames.h"
#include "UI/HUD/UMGHUD.h"
#include "World/Audio/AudioMix.h"
#include "World/WorldSettings.h"

#include <gtest/gtest.h>

// Stands in for the receiver of a mini-game's reports. The games are given its functions by name,
// so it has to be a reflected object rather than a pair of lambdas.
class UMiniGameListener : public UObject {
    DECLARE_CLASS(UMiniGameListener, UObject)
public:
    void OnUpdated(float Value) { Updates.push_back(Value); }
    void OnFinished(float Score) {
        Scores.push_back(Score);
        // Empties Then before running it, so it runs at most once. Otherwise a game started from
        // inside it would start another one when it reported its own score.
        std::exchange(Then, {}).Execute();
    }

    std::vector<float> Updates, Scores;
    FSimpleDelegate Then;
};
// The names listed here have to match the strings that the fixture puts into Init.
REFLECT(UMiniGameListener) {
    FUNCTIONS(OnUpdated, OnFinished);
}

namespace {

using FValues = std::vector<float>;
using enum EInputGestures;

class MiniGame : public testing::Test {
protected:
    MiniGame() {
        Init.OnUpdatedFunctionName = "OnUpdated";
        Init.OnFinishFunctionName = "OnFinished";
        // With CUSTOM as the target the reports go to DelegateOverrideObject. Heard is already
        // built at this point, since member initialisers run before the constructor's body.
        Init.OnUpdateTarget = Init.OnFinishTarget = EMiniGameDelegateTarget::CUSTOM;
        Init.DelegateOverrideObject = Heard;
        Init.MaxInputCount = 3;
        Init.TimeDilation = 0.25f;
    }

    /// A cinematic of ten seconds that has just asked for a mini-game.
    AMatineeActor* StartCinemaGame(const FCinemaMinigameProperties& Settings) {
        auto* Matinee = Fight.Spawn<AMatineeActor>();
        Matinee->MatineeData = NewObject<UInterpData>();
        Matinee->MatineeData->InterpLength = 10;
        Matinee->Play();
        ATalvornLevelScriptActor::Get(Matinee)->OnMatineeMiniGameEventTriggered(Settings, Hero, Matinee);
        return Matinee;
    }

    float GetWorldDilation() const { return Fight.World().GetWorldSettings()->TimeDilation; }

    FTestFight Fight;
    UUMGHUD& Screen = Fight.HUD();
    ACombatCharacter* Hero = &Fight.Hero();
    TObjectPtr<UMiniGameListener> Heard = NewObject<UMiniGameListener>();
    FMinigameInitProperties Init;
};

TEST_F(MiniGame, MashingCountsUpToTheMaximumAndReportsOnce) {
    Init.WhoToTimeDilate = EMiniGameTimeScaleCharacterType::SelfOnly;
    Screen.StartMashMiniGame(Init, Hero, nullptr);
    // Under SelfOnly the hero, who plays, keeps normal speed while the foe drops to a quarter.
    EXPECT_EQ(Hero->PermanentCustomTimeDilation, 1);
    EXPECT_EQ(Fight.Foe().PermanentCustomTimeDilation, 0.25f);

    // Two taps more than the maximum of three; they add neither an update nor a second score.
    for (int32 Taps = 0; Taps < 5; ++Taps) Tap("mMainButton");
    Fight.Run(3);
    EXPECT_EQ(Heard->Updates, (FValues{1, 2, 3}));
    EXPECT_EQ(Heard->Scores, FValues{3});
    EXPECT_EQ(Fight.Foe().PermanentCustomTimeDilation, 1);
    EXPECT_FALSE(Screen.CurrentMiniGame || Screen.MashMiniGame->IsInViewport());
}

TEST_F(MiniGame, TheAIPlaysUnseenAndAtOnce) {
    Init.MaxInputCount = 100;
    Screen.StartMashMiniGame(Init, &Fight.Foe(), nullptr);
    // The score is there before the fight has advanced at all, and it equals the number of updates
    // sent.
    ASSERT_EQ(Heard->Scores.size(), 1u);
    EXPECT_EQ(Heard->Scores[0], static_cast<float>(Heard->Updates.size()));
    EXPECT_FALSE(Screen.MashMiniGame->IsInViewport());
}

TEST_F(MiniGame, AGameStartedByAnothersResultGetsTheInput) {
    // Starts the second game from within the report of the first, while that one is still
    // finishing.
    Heard->Then = [this] { Screen.StartSwipeMiniGame(Init, {}, Hero, nullptr); };
    Screen.StartSwipeMiniGame(Init, {}, Hero, nullptr);
    // The tap is accepted as input but is not the gesture asked for, so the first game scores 0.
    // The swipe below goes to the second game and scores 1.
    EXPECT_TRUE(Screen.HandleMiniGameGesture(Gesture_Tap, {}));
    Fight.Run(2.5f);
    EXPECT_TRUE(Screen.HandleMiniGameGesture(Gesture_SwipeUp, {}));
    Fight.Run(2);
    EXPECT_EQ(Heard->Scores, (FValues{0, 1}));
    EXPECT_FALSE(Screen.HandleMiniGameGesture(Gesture_SwipeUp, {}));
}

TEST_F(MiniGame, ACancelledGameGivesTimeBackAndNoResult) {
    Screen.StartMashMiniGame(Init, Hero, nullptr);
    // The game belongs to the player's side: passing false leaves it running, passing true removes
    // it.
    Screen.RemoveMiniGameOfOtherSide(false);
    EXPECT_TRUE(Screen.CurrentMiniGame);
    Screen.RemoveMiniGameOfOtherSide(true);
    // Long enough for a late report to arrive if the removed game were still counting.
    Fight.Run(3);
    EXPECT_EQ(Hero->PermanentCustomTimeDilation, 1);
    EXPECT_EQ(Heard->Scores, FValues{});
}

TEST_F(MiniGame, TheMetersScoreWhatTheyShowWhenTheyAreStopped) {
    for (const float Seconds : {0.25f, 0.75f}) {
        Screen.StartAccuracyMeterMiniGame(Init, {}, Hero, nullptr);
        Fight.Run(Seconds);
        Screen.AccuracyMeterMiniGame->OnButtonPressed();
    }
    Screen.StartHoldNChargeMiniGame(Init, {2, 1}, Hero, nullptr);
    EXPECT_TRUE(Screen.HandleMiniGameTouch(1, ETouchType::Began, {}));
    // The game follows the finger that began the hold. A second finger is turned away, and lifting
    // it does not end the charge.
    EXPECT_FALSE(Screen.HandleMiniGameTouch(2, ETouchType::Began, {}));
    EXPECT_FALSE(Screen.HandleMiniGameTouch(2, ETouchType::Ended, {}));
    Fight.Run(0.9f);
    Screen.HandleMiniGameTouch(1, ETouchType::Ended, {});

    ASSERT_EQ(Heard->Scores.size(), 3u);
    EXPECT_NEAR(Heard->Scores[0], 0.5f, 0.04f);
    EXPECT_EQ(Heard->Scores[1], 1);
    EXPECT_NEAR(Heard->Scores[2], 0.2f, 0.04f);
}

TEST_F(MiniGame, AnEarlyTapScoresNoMoreThanAPerfectOne) {
    UUMGHUDMiniGameAccuracyMeter& Meter = *Screen.AccuracyMeterMiniGame;
    // A tap at 0.75 against a perfect time of 0.8 gets exactly 1, not more, and one at 0.5 against
    // 1 gets exactly 0.
    const struct { float PerfectZoneTime, TapAt, Score; } Cases[] = {{0.8f, 0.75f, 1}, {1, 0.5f, 0}};
    for (const auto& Case : Cases) {
        Meter.PerfectZoneTime = Case.PerfectZoneTime;
        Screen.StartAccuracyMeterMiniGame(Init, {}, Hero, nullptr);
        Fight.Run(Case.TapAt);
        Meter.OnButtonPressed();
        EXPECT_EQ(Heard->Scores.back(), Case.Score) << Case.PerfectZoneTime;
    }
}

TEST_F(MiniGame, ChoicesReportAnIndexEvenWithoutAnAnswer) {
    // A fixed roll keeps the reported indices the same from run to run.
    const FLoadedDice Dice({0.9f});
    Screen.StartMultiSelectMiniGame(Init, {}, Hero, nullptr);
    Fight.Run(0.5f);
    Tap("Selection2");
    Screen.StartMultiSelectMiniGame(Init, {}, Hero, nullptr);
    // Nobody taps this time; the game runs out and still reports an index, 2. The tap on
    // Selection2 above gave 1, as indices count from zero.
    Fight.Run(3);

    Screen.StartSlotMachineMiniGame(Init, {}, Hero, nullptr);
    Screen.StartSlotMachineMiniGame(Init, {std::vector<FSlotMachineResources>(4), 0.5f, 0.5f}, Hero, nullptr);
    Fight.Run(1.2f);
    Tap("SelectionButton");
    // The two slot machine starts together add a single score, the last one.
    EXPECT_EQ(Heard->Scores, (FValues{1, 2, 1}));
}

TEST_F(MiniGame, AFlurryEndsWhenTheInputsStopOrTheVictimFalls) {
    // Without a lifetime of its own the flurry can end only by a pause in the input or by the
    // victim's fall.
    Init.IsInfiniteLifetime = true;
    Screen.StartMultiSwipeStabMiniGame(Init, {}, Hero, nullptr);
    Screen.HandleMiniGameGesture(Gesture_SwipeLeft, {});
    Screen.HandleMiniGameGesture(Gesture_Tap, {});
    // Still open 1.4 seconds after the last input, over by 1.6. The swipe counted and the tap did
    // not, which leaves one update.
    Fight.Run(1.4f);
    EXPECT_EQ(Heard->Scores, FValues{});
    Fight.Run(0.2f);

    Screen.StartMultiStabMiniGame(Init, {}, Hero, nullptr);
    Screen.NotifyMiniGameCharacterKilled(&Fight.Foe());
    // The foe's fall has already ended this game with 0, so the press changes neither list.
    Screen.MultiStabMiniGame->OnButtonPressed();
    EXPECT_EQ(Heard->Scores, (FValues{1, 0}));
    EXPECT_EQ(Heard->Updates, FValues{1});
}

TEST_F(MiniGame, ACinematicWaitsUntilItsGameIsAnswered) {
    const AMatineeActor* Matinee = StartCinemaGame({});
    Fight.Step();
    EXPECT_FLOAT_EQ(GetWorldDilation(), 0.1f);
    Fight.Run(0.5f);
    EXPECT_NEAR(GetWorldDilation(), 0.05f, 0.001f);
    EXPECT_NEAR(GetAudioMix().GlobalPitch, 0.5f, 0.01f);

    // With no answer the slowing goes on until the matinee is paused and world time sits at its
    // lowest allowed value.
    Fight.Run(5);
    EXPECT_TRUE(Matinee->IsPaused());
    EXPECT_EQ(GetWorldDilation(), Fight.World().GetWorldSettings()->MinGlobalTimeDilation);

    Tap("mMainButton");
    EXPECT_FALSE(Matinee->IsPaused());
    // The cinematic resumes with the tap itself, but time and pitch need this second to blend back
    // to 1.
    Fight.Run(1.1f);
    EXPECT_EQ(Fight.Mode().FindComponentByClass<UCinemaMiniGameEvent>(), nullptr);
    EXPECT_EQ(GetWorldDilation(), 1);
    EXPECT_EQ(GetAudioMix().GlobalPitch, 1);
}

TEST_F(MiniGame, AnAnswerDuringTheSlowDownLeavesNothingFrozen) {
    FCinemaMinigameProperties Settings;
    Settings.MiniGameType = ECinemaMinigameType::Swipe;
    // Without a blend out, one step after the answer is enough for world time to be back at 1.
    Settings.BlendOutDuration = 0;
    const AMatineeActor* Matinee = StartCinemaGame(Settings);
    // Half a second falls inside the slow-down, before the matinee would be paused, so the answer
    // has to stop the slowing itself.
    Fight.Run(0.5f);
    Screen.HandleMiniGameGesture(Gesture_SwipeUp, {});
    Fight.Step();
    EXPECT_FALSE(Matinee->IsPaused());
    EXPECT_EQ(GetWorldDilation(), 1);
}

}  // namespace
