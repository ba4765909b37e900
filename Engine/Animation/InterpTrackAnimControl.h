#pragma once

#include "Animation/InterpTrack.h"

class UAnimSequenceBase;

/// Which part of an animation a key plays, and how.
struct FAnimKeyTiming {
    DECLARE_STRUCT(FAnimKeyTiming)

    /// A stored rate below 0.001 counts as 1.
    float GetPlayRate() const { return AnimPlayRate < 0.001f ? 1.0f : AnimPlayRate; }

    float StartTime = 0.0f;
    /// Seconds cut from the animation's start and end.
    float AnimStartOffset = 0.0f;
    float AnimEndOffset = 0.0f;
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
