#pragma once

#include "Combat/CombatEnums.h"

DECLARE_ENUM(EInputState, IS_Invalid, IS_WaitingForNewTouch, IS_DeterminingTapOrSwipe, IS_LookingForAdditionalSwipes,
             IS_TwoTouches, IS_MAX);

/// Turns the touches of up to two fingers into taps, swipes and the two-finger hold.
class UGestureHandler : public UObject {
    DECLARE_CLASS(UGestureHandler, UObject)
public:
    void Initialize(float PixelsPerInch);
    void Reset();
    /// True when the finger is one that the handler does not follow.
    bool HandleTouch(int32 TouchIndex, ETouchType Type, FVector2D Position, float HeldSeconds);
    /// Forgets a finger that is no longer the fight's, without the tap or the swipe that its lifting would end in. A
    /// two-finger hold that it was part of ends.
    void CancelTouch(int32 TouchIndex);
    EInputState GetInputState() const { return InputState; }

    /// Told the gesture, where it was made, and a swipe's angle in degrees.
    TDelegate<void(EInputGestures, FVector2D, float)> OnGesture;

    /// A finger that rests for longer than this counts as a tap at once.
    float MinHoldForTap = 0.0f;
    /// A finger that moves farther than this swipes.
    float TapDistanceConstraintInMillimeters = 0.0f;
    float MinigameTapDistanceConstraintInMillimeters = 0.0f;
    bool UseMinigameDistance = false;

private:
    void DetermineTapOrSwipe(ETouchType Type, FVector2D Position, float HeldSeconds);
    void FollowTwoFingers(int32 TouchIndex, ETouchType Type, FVector2D Position);
    /// Reports a swipe unless it goes the same way as the last. False while the finger is within the tap distance.
    bool DetectSwipe(FVector2D Position);

    float m_PixelsPerMillimeter = 0.0f;
    EInputState InputState = EInputState::IS_WaitingForNewTouch;
    int32 PrimaryTouchIndex = INDEX_NONE;
    int32 SecondTouchIndex = INDEX_NONE;
    FVector2D PrimaryTouchPosition;
    FVector2D SecondTouchPosition;
    FVector2D StartPosition;
    EInputGestures CurrentSwipeDirection = EInputGestures::Gesture_None;
};
