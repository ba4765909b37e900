#pragma once

#include "Object/Object.h"

class AActor;
class AMatineeActor;
class UInterpGroup;

/// What a track remembers about one actor while a matinee plays. Tracks themselves are shared content.
class UInterpTrackInst : public UObject {
    DECLARE_CLASS(UInterpTrackInst, UObject)
public:
    AMatineeActor* GetMatinee() const;
    UInterpGroup* GetGroup() const;
    /// Null in a group without actors.
    AActor* GetGroupActor() const;

    /// The matinee's position at the previous update, or when the instance was made.
    float LastUpdatePosition = 0.0f;
    /// Nothing has been played since the start or the last jump, so a key at LastUpdatePosition is still to come.
    bool bIsFresh = true;

private:
    friend class AMatineeActor;

    TWeakObjectPtr<UInterpGroup> m_Group;
    TWeakObjectPtr<AActor> m_Actor;
};

/// One thing that a matinee animates.
class UInterpTrack : public UObject {
    DECLARE_CLASS(UInterpTrack, UObject)
public:
    UInterpTrack();

    /// The matinee takes hold of an actor.
    virtual void InitTrack(UInterpTrackInst& Instance) const;
    /// The matinee has moved from Instance.LastUpdatePosition to NewPosition, by playing or by a jump.
    virtual void UpdateTrack(float NewPosition, UInterpTrackInst& Instance, bool bJump) const;
    /// The matinee lets go of the actor.
    virtual void TermTrack(UInterpTrackInst& Instance) const;
    /// When the track's last key has had its effect.
    virtual float GetTrackEndTime() const { return 0.0f; }

    TSubclassOf<UInterpTrackInst> TrackInstClass;
    FString TrackTitle;
    bool bDisabled = false;
    /// The group's actors get BeginAnimControl and FinishAnimControl.
    bool bIsAnimControlTrack = false;
};

/// Tracks that act on the same actors.
class UInterpGroup : public UObject {
    DECLARE_CLASS(UInterpGroup, UObject)
public:
    void PostLoad() override;

    FName GroupName;
    std::vector<TObjectPtr<UInterpTrack>> InterpTracks;
};

/// A matinee's timeline.
class UInterpData : public UObject {
    DECLARE_CLASS(UInterpData, UObject)
public:
    void PostLoad() override;
    /// InterpLength, or when that is 0 the end of the longest track.
    float GetLength() const;

    float InterpLength = 0.0f;
    std::vector<TObjectPtr<UInterpGroup>> InterpGroups;
};
