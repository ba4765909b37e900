#pragma once

#include "Animation/Curve.h"
#include "Animation/InterpTrack.h"

struct FMoveKey {
    DECLARE_STRUCT(FMoveKey)

    float Time = 0.0f;
    EEasing Ease = EEasing::Smooth;
    FVector Location;
    FRotator Rotation;
};

/// Moves the group's actors, in the space of the matinee actor.
class UInterpTrackMove : public UInterpTrack {
    DECLARE_CLASS(UInterpTrackMove, UInterpTrack)
public:
    void UpdateTrack(float NewPosition, UInterpTrackInst& Instance, bool bJump) const override;
    float GetTrackEndTime() const override;

    std::vector<FMoveKey> Keys;
};

/// Sets the field of view of the group's cameras.
class UInterpTrackFieldOfView : public UInterpTrack {
    DECLARE_CLASS(UInterpTrackFieldOfView, UInterpTrack)
public:
    void UpdateTrack(float NewPosition, UInterpTrackInst& Instance, bool bJump) const override;
    float GetTrackEndTime() const override;

    std::vector<FFloatKey> Keys;
};

struct FNameKey {
    DECLARE_STRUCT(FNameKey)

    float Time = 0.0f;
    FName Name;
};

/// Raises each key that is played over, as AMatineeActor::OnEvent describes. Keep it in a group without actors, or
/// the keys are raised once for each of them.
class UInterpTrackEvent : public UInterpTrack {
    DECLARE_CLASS(UInterpTrackEvent, UInterpTrack)
public:
    void UpdateTrack(float NewPosition, UInterpTrackInst& Instance, bool bJump) const override;
    float GetTrackEndTime() const override;

    std::vector<FNameKey> Keys;
};

/// Cuts the player's view to the actor of the group that each key names, and gives the view back at the end.
class UInterpTrackDirector : public UInterpTrack {
    DECLARE_CLASS(UInterpTrackDirector, UInterpTrack)
public:
    UInterpTrackDirector();

    void UpdateTrack(float NewPosition, UInterpTrackInst& Instance, bool bJump) const override;
    void TermTrack(UInterpTrackInst& Instance) const override;
    float GetTrackEndTime() const override;

    std::vector<FNameKey> Keys;
    /// Stays on the last shot instead.
    bool bKeepViewAtEnd = false;
};

/// The base of tracks that are shaped by a curve of vectors.
class UInterpTrackVectorBase : public UInterpTrack {
    DECLARE_CLASS(UInterpTrackVectorBase, UInterpTrack)
public:
    std::vector<FVectorKey> VectorTrack;
};
