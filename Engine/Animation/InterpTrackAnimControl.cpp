/*
 * Turns a matinee's position into animation positions on the group's actor. A jump, or an update
 * that does not move forward, sets a single position without notifies. A forward step walks
 * through the keys it touches and through each pass of a looping key, so that notifies on the way
 * can fire. Keys have to be in order of StartTime, because the search stops at the first later
 * one.
 */
#include "Animation/InterpTrackAnimControl.h"

#include "Animation/AnimSequence.h"
#include "Animation/MatineeAnimInterface.h"
#include "World/Actor.h"

namespace {

// Keeps the divisor in the loop arithmetic above zero when the offsets cut away the whole
// animation.
constexpr float MinLoopLength = 0.01f;
/// A key that does not loop may run this far past its cut, so that a notify lying on the cut still fires.
constexpr float EndMargin = 0.0001f;

/// One key with the animation that it plays. "Played" is animation time since the key's start.
struct FClip {
    const FAnimKeyTiming& Key;
    UAnimSequenceBase* Animation;

    // Time before the key counts as 0. With a start at 1 and a rate of 2, time 1.5 gives 1.
    float GetPlayed(float Time) const { return std::max(0.0f, Time - Key.StartTime) * Key.GetPlayRate(); }
    float GetCutEnd() const { return Animation->Length - Key.AnimEndOffset; }
    float GetLoopLength() const { return std::max(GetCutEnd() - Key.AnimStartOffset, MinLoopLength); }
    /// The position after playing that much of one pass.
    float GetPositionInPass(float Played) const {
        const float Forward = Clamp(Key.AnimStartOffset + Played, 0, GetCutEnd() + EndMargin);
        // Reverse mirrors the position within the cut: with a cut from 0.5 to 1.5, 0.25 played
        // gives 0.75 forward and 1.25 in reverse.
        return Key.bReverse ? GetCutEnd() - (Forward - Key.AnimStartOffset) : Forward;
    }
    float GetPositionAt(float Time) const {
        // With a loop length of 1, 2.25 played stands 0.25 into the pass, and exactly 2 is back at
        // its start.
        return GetPositionInPass(Key.bLooping ? std::fmod(GetPlayed(Time), GetLoopLength()) : GetPlayed(Time));
    }
};

}  // namespace

/// Carries out one update of a track on one actor.
class UInterpTrackAnimControl::FDriver {
public:
    FDriver(const UInterpTrackAnimControl& Track, AActor& Actor, IMatineeAnimInterface& Animated, int32 Channel)
        : m_Track(Track), m_Actor(Actor), m_Animated(Animated), m_Channel(Channel) {}

    void JumpTo(float Time) const {
        // Before the first key there is no index, so the first key is shown at its start.
        const FClip Clip = GetClip(std::max(m_Track.FindKeyAt(Time), 0));
        if (Clip.Animation) Set(Clip, Clip.GetPositionAt(Time), false);
    }

    /// Walks the keys on the way, so that every notify between the two times fires.
    void Play(float From, float To) const {
        const int32 First = m_Track.FindKeyAt(From);
        const int32 Last = m_Track.FindKeyAt(To);
        for (int32 Index = First; Index <= Last; ++Index) {
            if (Index == INDEX_NONE) {
                Rewind(GetClip(0));
            } else {
                // With keys at 0 and 2, a step from 1.5 to 2.5 plays the first key from 1.5 to 2
                // and the second from 2 to 2.5.
                PlayClip(GetClip(Index), Index == First ? From : m_Track.GetKey(Index).StartTime,
                         Index == Last ? To : m_Track.GetKey(Index + 1).StartTime);
            }
            if (Index < Last) Rewind(GetClip(Index + 1));
        }
    }

private:
    // A key may have no animation; whoever uses the clip tests for that before setting a position.
    FClip GetClip(int32 Index) const { return {m_Track.GetKey(Index), m_Track.GetKeyAnimation(Index, m_Actor)}; }

    void Set(const FClip& Clip, float Position, bool bFireNotifies) const {
        m_Animated.SetAnimPosition(m_Track.SlotName, m_Channel, Clip.Animation, Position,
                                   bFireNotifies && !m_Track.bSkipAnimNotifiers, Clip.Key.bLooping);
    }

    void Rewind(const FClip& Clip) const {
        if (Clip.Animation) Set(Clip, Clip.GetPositionInPass(0), false);
    }

    void PlayClip(const FClip& Clip, float From, float To) const {
        if (!Clip.Animation) return;
        if (Clip.Key.bLooping) {
            const auto GetPass = [&Clip](float Time) {
                return FloorToInt(Clip.GetPlayed(Time) / Clip.GetLoopLength());
            };
            // Finishes each pass that the step completes, then starts over. With a loop length of
            // 1, going from 0.75 to 2.25 played runs to the end twice, and the line after the loop
            // sets 0.25.
            for (int32 Pass = GetPass(From); Pass < GetPass(To); ++Pass) {
                Set(Clip, Clip.GetPositionInPass(Clip.GetLoopLength()), true);
                Rewind(Clip);
            }
        }
        const float Position = Clip.GetPositionAt(To);
        // A key that does not loop and still stands at its start is set without notifies, as when
        // a step ends exactly on its StartTime.
        Set(Clip, Position, Clip.Key.bLooping || Position != Clip.GetPositionInPass(0));
    }

    const UInterpTrackAnimControl& m_Track;
    AActor& m_Actor;
    IMatineeAnimInterface& m_Animated;
    int32 m_Channel;
};

REFLECT(FAnimKeyTiming) {
    FIELDS(StartTime, AnimStartOffset, AnimEndOffset, AnimPlayRate, bLooping, bReverse);
}
REFLECT(FAnimControlTrackKey) {
    FIELDS(AnimSeq);
}
REFLECT(UInterpTrackAnimControl) {
    FIELDS(SlotName, bSkipAnimNotifiers, AnimSeqs);
}

UInterpTrackAnimControl::UInterpTrackAnimControl() {
    bIsAnimControlTrack = true;
}

void UInterpTrackAnimControl::UpdateTrack(float NewPosition, UInterpTrackInst& Instance, bool bJump) const {
    AActor* Actor = Instance.GetGroupActor();
    // The cast of a null actor is null, so a group without actors leaves here too.
    auto* Animated = dynamic_cast<IMatineeAnimInterface*>(Actor);
    if (!Animated || GetNumKeys() == 0) return;

    const FDriver Driver(*this, *Actor, *Animated, GetChannelIndex(*Instance.GetGroup()));
    // LastUpdatePosition must still hold the previous update's position when this is called.
    if (!bJump && NewPosition > Instance.LastUpdatePosition) {
        Driver.Play(Instance.LastUpdatePosition, NewPosition);
    } else {
        Driver.JumpTo(NewPosition);
    }
}

float UInterpTrackAnimControl::GetTrackEndTime() const {
    // Counts up to the start of the last key; the length of its animation does not enter.
    return GetNumKeys() == 0 ? 0.0f : GetKey(GetNumKeys() - 1).StartTime;
}

int32 UInterpTrackAnimControl::GetNumKeys() const {
    return static_cast<int32>(AnimSeqs.size());
}

const FAnimKeyTiming& UInterpTrackAnimControl::GetKey(int32 Index) const {
    // The index must name an existing key; INDEX_NONE has to be dealt with before.
    return AnimSeqs[Index];
}

UAnimSequenceBase* UInterpTrackAnimControl::GetKeyAnimation(int32 Index, AActor&) const {
    return AnimSeqs[Index].AnimSeq;
}

// With keys at 0, 2 and 5, time 2 gives index 1 and a time below 0 gives INDEX_NONE. Of keys with
// the same StartTime the last one wins.
int32 UInterpTrackAnimControl::FindKeyAt(float Time) const {
    int32 Index = INDEX_NONE;
    while (Index + 1 < GetNumKeys() && GetKey(Index + 1).StartTime <= Time) ++Index;
    return Index;
}

int32 UInterpTrackAnimControl::GetChannelIndex(const UInterpGroup& Group) const {
    int32 Channel = 0;
    for (const UInterpTrack* Track : Group.InterpTracks) {
        if (Track == this) break;
        // The class test must come first, because the cast below relies on it. Disabled tracks
        // take no channel: enabled tracks on slots A, B and A get 0, 0 and 1.
        if (Track->GetClass() != GetClass() || Track->bDisabled) continue;
        if (static_cast<const UInterpTrackAnimControl*>(Track)->SlotName == SlotName) ++Channel;
    }
    return Channel;
}
