/*
 * Feeds scripted touches to a gesture handler and compares the gestures it reports, in order and
 * number, with those expected. The loop plays every row of touches into a handler of its own,
 * whose callback collects what it recognises. Y grows downwards, so a negative Y is a move up.
 */
#include <gtest/gtest.h>

#include "FighterControl/GestureHandler.h"
#include "UI/HUD/UMGHUD.h"

using enum EInputGestures;
using enum ETouchType;

TEST(GestureHandler, RecognisesWhatTheFingersDo) {
    struct FTouch {
        int32 Finger;
        ETouchType Type;
        // Rows that leave it out touch at the origin, so for them a later position is also the
        // distance moved.
        FVector2D Position{};
        float Held = 0.0f;
        /// Taken from the fight by a button rather than lifted.
        bool bCancelled = false;
    };
    const struct {
        const char* What;
        std::vector<FTouch> Touches;
        // A diagonal belongs to one direction: {50, 50} lies at 45 degrees and counts as down,
        // {50, -50} at 315 degrees and counts as right.
        std::vector<EInputGestures> Expected;
    } Cases[] = {
        {"a wobble up to the limit", {{0, Began}, {0, Moved, {40, -40}}, {0, Ended}}, {Gesture_Tap}},
        {"a rest taps once", {{0, Began}, {0, Stationary, {}, 0.3f}, {0, Moved, {}, 0.4f}, {0, Ended}}, {Gesture_Tap}},
        {"a swipe is no tap", {{0, Began}, {0, Moved, {-41, 0}}, {0, Ended}}, {Gesture_SwipeLeft}},
        {"45 degrees", {{0, Began}, {0, Moved, {50, 50}}}, {Gesture_SwipeDown}},
        {"315 degrees", {{0, Began}, {0, Moved, {50, -50}}}, {Gesture_SwipeRight}},
        {"only a turn swipes again",
         {{0, Began}, {0, Moved, {50, 0}}, {0, Moved, {100, 0}}, {0, Moved, {100, -200}}},
         {Gesture_SwipeRight, Gesture_SwipeUp}},
        {"a release without a press", {{3, Ended}, {3, Moved, {90, 0}}}, {}},
        {"a third finger",
         {{0, Began}, {1, Began}, {2, Began}, {2, Ended}, {1, Moved}},
         {Gesture_TwoFingerStart, Gesture_TwoFingerHold}},
        {"two of three fingers hold, whichever lifts",
         {{0, Began}, {1, Began}, {2, Began}, {0, Ended}, {2, Moved}, {1, Ended}},
         {Gesture_TwoFingerStart, Gesture_TwoFingerHold, Gesture_TwoFingerEnd}},
        {"the finger that stays swipes from where it is",
         {{0, Began}, {1, Began, {300, 0}}, {0, Ended}, {1, Moved, {310, 0}}, {1, Moved, {250, 0}}, {1, Ended}},
         {Gesture_TwoFingerStart, Gesture_TwoFingerEnd, Gesture_SwipeLeft}},
        {"a cancelled finger is no tap, and the next is a finger of its own",
         {{0, Began}, {0, Ended, {}, 0.0f, true}, {1, Began}, {1, Ended}},
         {Gesture_Tap}},
        {"a cancelled one of two ends the hold",
         {{0, Began}, {1, Began, {300, 0}}, {1, Ended, {300, 0}, 0.0f, true}, {0, Moved, {-50, 0}}},
         {Gesture_TwoFingerStart, Gesture_TwoFingerEnd, Gesture_SwipeLeft}},
    };

    for (const auto& Case : Cases) {
        // A new handler per case, since some rows end with fingers still down: the third-finger
        // one never lifts 0 and 1.
        const TObjectPtr<UGestureHandler> Handler = NewObject<UGestureHandler>(nullptr);
        Handler->MinHoldForTap = 0.2f;
        Handler->TapDistanceConstraintInMillimeters = 4.0f;
        // At 255 dots to the inch, 4 mm are 4 / 25.4 * 255, about 40.2 pixels. The limit holds per
        // axis: {40, -40} is still a tap though it lies some 57 pixels away, while 41 along one
        // axis is a swipe.
        Handler->Initialize(255.0f);
        std::vector<EInputGestures> Seen;
        Handler->OnGesture = [&](EInputGestures Gesture, FVector2D, float) { Seen.push_back(Gesture); };

        for (const FTouch& Touch : Case.Touches) {
            if (Touch.bCancelled) {
                // A cancel carries just the finger; the Ended in such a row is not passed on.
                Handler->CancelTouch(Touch.Finger);
            } else {
                Handler->HandleTouch(Touch.Finger, Touch.Type, Touch.Position, Touch.Held);
            }
        }
        EXPECT_EQ(Seen, Case.Expected) << Case.What;
    }
}
