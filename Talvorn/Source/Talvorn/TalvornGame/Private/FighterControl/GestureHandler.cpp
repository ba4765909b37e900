/*
 * Turns raw touches into taps, swipes and two-finger gestures and reports them through OnGesture.
 * HandleTouch first settles which finger a touch belongs to, then acts on InputState: a first
 * finger is undecided between tap and swipe, after that it can only add swipes, and a second
 * finger switches to two-finger tracking. Initialize must come first, because swipe distances are
 * set in millimeters and need the screen's density.
 */
#include "FighterControl/GestureHandler.h"

#include "Combat/FightHUD.h"

using enum EInputGestures;
using enum EInputState;

namespace {

constexpr float MillimetersPerInch = 25.4f;

/// The screen's y grows downward.
EInputGestures SwipeAt(float Degrees) {
    if (Degrees < 45.0f || Degrees >= 315.0f) return Gesture_SwipeRight;
    return Degrees < 135.0f ? Gesture_SwipeDown : Degrees < 225.0f ? Gesture_SwipeLeft : Gesture_SwipeUp;
}

}  // namespace

REFLECT(UGestureHandler) {
    CONFIG("Input");
    FIELDS(MinHoldForTap, MinigameTapDistanceConstraintInMillimeters, TapDistanceConstraintInMillimeters);
}

void UGestureHandler::Initialize(float PixelsPerInch) {
    m_PixelsPerMillimeter = PixelsPerInch / MillimetersPerInch;
    Reset();
}

// Fingers still on the screen are forgotten too. TakeUp adopts such a finger again at its next
// event, for swipes but not for a tap.
void UGestureHandler::Reset() {
    InputState = IS_WaitingForNewTouch;
    CurrentSwipeDirection = Gesture_None;
    PrimaryTouchIndex = SecondTouchIndex = INDEX_NONE;
    OtherTouches.clear();
}

// Returns true when the touch took no part in a gesture, as with a third finger or the lifting of
// an untracked one.
bool UGestureHandler::HandleTouch(int32 TouchIndex, ETouchType Type, FVector2D Position, float HeldSeconds) {
    if (TouchIndex != PrimaryTouchIndex && TouchIndex != SecondTouchIndex && !TakeUp(TouchIndex, Type, Position))
        return true;
    (TouchIndex == SecondTouchIndex ? SecondTouchPosition : PrimaryTouchPosition) = Position;

    switch (InputState) {
        case IS_WaitingForNewTouch:
            if (Type != ETouchType::Began) break;
            // Reset clears the primary finger, so it has to run before the new one is entered.
            Reset();
            StartPosition = Position;
            PrimaryTouchIndex = TouchIndex;
            InputState = IS_DeterminingTapOrSwipe;
            break;
        case IS_DeterminingTapOrSwipe: DetermineTapOrSwipe(Type, Position, HeldSeconds); break;
        case IS_LookingForAdditionalSwipes:
            if (Type == ETouchType::Ended) Reset();
            if (Type == ETouchType::Moved) DetectSwipe(Position);
            break;
        case IS_TwoTouches: FollowTwoFingers(TouchIndex, Type, Position); break;
        default: break;
    }
    return false;
}

// Finds a place for a finger that is neither primary nor second, and returns whether HandleTouch
// should go on with it. A brand-new first finger passes through unclaimed and is entered by the
// waiting state.
bool UGestureHandler::TakeUp(int32 TouchIndex, ETouchType Type, FVector2D Position) {
    if (Type == ETouchType::Ended) {
        OtherTouches.erase(TouchIndex);
        return false;
    }
    if (SecondTouchIndex != INDEX_NONE) {
        // Surplus fingers are kept with their latest position, so that FollowTwoFingers can
        // promote one when a tracked finger lifts.
        OtherTouches[TouchIndex] = Position;
        return false;
    }
    if (PrimaryTouchIndex != INDEX_NONE) {
        SecondTouchIndex = TouchIndex;
        InputState = IS_TwoTouches;
        OnGesture.Execute(Gesture_TwoFingerStart, Position, 0.0f);
    } else if (Type != ETouchType::Began) {
        // Down since before the handler forgot it: it has had its tap or begun its swipe.
        PrimaryTouchIndex = TouchIndex;
        StartPosition = Position;
        CurrentSwipeDirection = Gesture_None;
        InputState = IS_LookingForAdditionalSwipes;
    }
    return true;
}

void UGestureHandler::CancelTouch(int32 TouchIndex) {
    OtherTouches.erase(TouchIndex);
    if (InputState == IS_TwoTouches && (TouchIndex == PrimaryTouchIndex || TouchIndex == SecondTouchIndex)) {
        FollowTwoFingers(TouchIndex, ETouchType::Ended,
                         TouchIndex == SecondTouchIndex ? SecondTouchPosition : PrimaryTouchPosition);
    } else if (TouchIndex == PrimaryTouchIndex) {
        // Dropped without going through the Ended path, which would report a tap.
        Reset();
    }
}

// A tap is reported either when the finger lifts or, while it is still down, once it has been held
// longer than MinHoldForTap. The swipe test comes before the hold test, so a finger that has moved
// far enough swipes however long it was held.
void UGestureHandler::DetermineTapOrSwipe(ETouchType Type, FVector2D Position, float HeldSeconds) {
    if (Type == ETouchType::Began) return;
    if (Type == ETouchType::Ended) {
        Reset();
    } else if (DetectSwipe(Position) || HeldSeconds <= MinHoldForTap) {
        return;
    } else {
        // Leaving the undecided state keeps the later lift from reporting a second tap.
        StartPosition = Position;
        InputState = IS_LookingForAdditionalSwipes;
    }
    OnGesture.Execute(Gesture_Tap, Position, 0.0f);
}

// Returns true once the finger has moved far enough, even when the direction is unchanged and
// nothing new is reported.
bool UGestureHandler::DetectSwipe(FVector2D Position) {
    const float Millimeters =
        UseMinigameDistance ? MinigameTapDistanceConstraintInMillimeters : TapDistanceConstraintInMillimeters;
    const FVector2D Move = Position - StartPosition;
    // The longer axis decides, against whole pixels: 5 mm at 6.3 pixels per millimeter is 31.5,
    // cut to 31, so a move of 32 pixels is the first to count.
    if (std::max(std::abs(Move.X), std::abs(Move.Y)) <= std::trunc(Millimeters * m_PixelsPerMillimeter)) return false;

    // Brings atan2's range of -180 to 180 into 0 to 360. A move straight up has a negative Y,
    // giving -90 and then 270.
    const float Degrees = std::fmod(RadiansToDegrees(std::atan2(Move.Y, Move.X)) + 360.0f, 360.0f);
    // Carrying on in the same direction stays silent and leaves StartPosition alone, so a turn is
    // measured from where the last swipe was reported.
    if (SwipeAt(Degrees) != CurrentSwipeDirection) {
        CurrentSwipeDirection = SwipeAt(Degrees);
        StartPosition = Position;
        InputState = IS_LookingForAdditionalSwipes;
        OnGesture.Execute(CurrentSwipeDirection, Position, Degrees);
    }
    return true;
}

void UGestureHandler::FollowTwoFingers(int32 TouchIndex, ETouchType Type, FVector2D Position) {
    if (Type == ETouchType::Began) return;
    if (Type != ETouchType::Ended) return OnGesture.Execute(Gesture_TwoFingerHold, Position, 0.0f);

    // The remaining finger always ends up as the primary one, whichever of the two lifted.
    if (TouchIndex == PrimaryTouchIndex) {
        PrimaryTouchIndex = SecondTouchIndex;
        PrimaryTouchPosition = SecondTouchPosition;
    }
    // A waiting finger steps into the second place, and the two-finger gesture goes on without an
    // end or a new start.
    if (!OtherTouches.empty()) {
        std::tie(SecondTouchIndex, SecondTouchPosition) = *OtherTouches.begin();
        OtherTouches.erase(OtherTouches.begin());
        return;
    }
    SecondTouchIndex = INDEX_NONE;
    StartPosition = PrimaryTouchPosition;
    CurrentSwipeDirection = Gesture_None;
    InputState = IS_LookingForAdditionalSwipes;
    OnGesture.Execute(Gesture_TwoFingerEnd, Position, 0.0f);
}
