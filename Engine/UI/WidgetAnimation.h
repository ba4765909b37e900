#pragma once

#include "Object/Object.h"

class UUserWidget;

DECLARE_ENUM(EPlayMode, Forward, Reverse, PingPong);

/// X and Y are the render translation. Percent is a progress bar's.
DECLARE_ENUM(EAnimatedProperty, Opacity, X, Y, Scale, ScaleX, ScaleY, Angle, Grey, Percent);

/// How a value travels to a key. Back overshoots a little, and Step jumps at the key's time.
DECLARE_ENUM(EKeyEase, Linear, In, Out, InOut, Back, Step);

struct FAnimationKey {
    DECLARE_STRUCT(FAnimationKey)
    float Time = 0;
    float Value = 0;
    EKeyEase Ease = EKeyEase::Linear;
};

/// One property of one widget over time.
struct FAnimationTrack {
    DECLARE_STRUCT(FAnimationTrack)
    float Sample(float Time) const;

    /// A name in the owner's layout; none is the owner itself.
    FName Widget;
    EAnimatedProperty Property = EAnimatedProperty::Opacity;
    /// In time order.
    std::vector<FAnimationKey> Keys;
};

/// A timeline of one user widget, with its playing state. Play it through that widget.
class UWidgetAnimation : public UObject {
    DECLARE_CLASS(UWidgetAnimation, UObject)
public:
    /// The later of Duration and the last key.
    float GetEndTime() const;
    float GetCurrentTime() const { return m_Time; }
    bool IsPlaying() const { return m_bPlaying; }
    bool IsPlayingForward() const { return m_bForward; }

    float Duration = 0;
    std::vector<FAnimationTrack> Tracks;
    /// Loops whenever the owner is live: for spinners and glows.
    bool bAutoLoop = false;

    /// Fires on the tick that reaches the end, never from within a play or a stop call.
    TScriptEvent<> OnAnimationFinished;

private:
    friend class UUserWidget;

    void Start(float StartAtTime, int32 NumLoops, EPlayMode Mode, float Speed);
    /// Returns whether that finished the last loop.
    bool Advance(float DeltaSeconds);
    void ApplyTo(UUserWidget& Owner) const;

    float m_Time = 0;
    float m_Speed = 1;
    /// 0 loops for ever.
    int32 m_PassesLeft = 0;
    bool m_bPingPong = false;
    bool m_bForward = true;
    bool m_bPlaying = false;
};
