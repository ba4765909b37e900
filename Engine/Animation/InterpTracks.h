#pragma once

#include "Animation/Curve.h"
#include "Animation/InterpTrack.h"

class UAnimSequenceBase;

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
};

/// The base of tracks that are shaped by a curve of vectors.
class UInterpTrackVectorBase : public UInterpTrack {
    DECLARE_CLASS(UInterpTrackVectorBase, UInterpTrack)
public:
    std::vector<FVectorKey> VectorTrack;
};

/// Which part of an animation a key plays, and how.
struct FAnimKeyTiming {
    DECLARE_STRUCT(FAnimKeyTiming)

    float StartTime = 0.0f;
    /// Seconds cut from the animation's start and end.
    float AnimStartOffset = 0.0f;
    float AnimEndOffset = 0.0f;
    /// Below 0.001 it counts as 1.
    float AnimPlayRate = 1.0f;
    bool bLooping = false;
    bool bReverse = false;
};

struct FAnimControlTrackKey : FAnimKeyTiming {
    DECLARE_STRUCT(FAnimControlTrackKey, FAnimKeyTiming)

    TObjectPtr<UAnimSequenceBase> AnimSeq;
};

/// Keeps the animation of the group's actors in step with the matinee, through IMatineeAnimInterface.
class UInterpTrackAnimControl : public UInterpTrack {
    DECLARE_CLASS(UInterpTrackAnimControl, UInterpTrack)
public:
    UInterpTrackAnimControl();

    void UpdateTrack(float NewPosition, UInterpTrackInst& Instance, bool bJump) const override;
    float GetTrackEndTime() const override;

    FName SlotName = "DefaultSlot";
    bool bSkipAnimNotifiers = false;
    std::vector<FAnimControlTrackKey> AnimSeqs;

protected:
    /// A subclass with keys of its own replaces these three.
    virtual int32 GetNumKeys() const;
    virtual const FAnimKeyTiming& GetKey(int32 Index) const;
    /// Null when the key plays nothing on this actor.
    virtual UAnimSequenceBase* GetKeyAnimation(int32 Index, AActor& Actor) const;

private:
    class FDriver;

    /// The last key that starts at or before the time; INDEX_NONE before the first.
    int32 FindKeyAt(float Time) const;
    int32 GetChannelIndex(const UInterpGroup& Group) const;
};
