#pragma once

#include "Combat/CombatEnums.h"

#include <map>

DECLARE_ENUM(EInputState, IS_Invalid, IS_WaitingForNewTouch, IS_DeterminingTapOrSwipe, IS_LookingForAdditionalSwipes,
             IS_TwoTouches, IS_MAX);

/// Turns the touches of up to two fingers into taps, swipes and the two-finger hold. Two fingers that are down hold,
/// whichever came first: one that lifts from the hold hands it to another finger that is still down.
class UGestureHandler : public UObject {
    DECLARE_CLASS(UGestureHandler, UObject)
public:
    void Initialize(float PixelsPerInch);
    /// Forgets the fingers and the gesture under way. A finger still down is taken up again as it stands when it is
    /// next heard of: it makes no tap, and with another it holds.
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
    /// Follows a finger that it does not follow yet, where it has room for one. False when it does not.
    bool TakeUp(int32 TouchIndex, ETouchType Type, FVector2D Position);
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
    /// The fingers down beside the two that it follows, and where they are.
    std::map<int32, FVector2D> OtherTouches;
    FVector2D StartPosition;
    EInputGestures CurrentSwipeDirection = EInputGestures::Gesture_None;
};
