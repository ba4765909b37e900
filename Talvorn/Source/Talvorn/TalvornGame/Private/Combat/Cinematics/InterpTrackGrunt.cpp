/*
 * Plays a fighter's grunts at keyed times along a cinematic. UpdateTrack finds the current key,
 * scales its volume and pitch by the curve in VectorTrack and starts a sound when a key is passed
 * or playback lands inside a grunt. The track itself stays constant during playback; the audio
 * component and playing flag live in the track instance. TermTrack releases that component at the
 * end. Keys must be sorted by time, which PostLoad ensures.
 */
#include "Combat/Cinematics/InterpTrackGrunt.h"

#include "Combat/Fighter/CombatCharacter.h"
#include "World/Audio/AudioComponent.h"
#include "World/Engine.h"
#include "World/GameplayStatics.h"

namespace {

/// The track cannot know how long each fighter's grunts are.
constexpr float NominalGruntLength = 0.5f;
constexpr FVector Unscaled{1, 1, 1};

void SetMultipliers(UAudioComponent* Voice, float Volume, float Pitch) {
    if (!Voice) return;
    Voice->SetVolumeMultiplier(Volume);
    Voice->SetPitchMultiplier(Pitch);
}

}  // namespace

REFLECT(FGruntTrackKey) {
    FIELDS(Time, Volume, Pitch, GruntType);
}
REFLECT(UInterpTrackInstGrunt) {
    FIELDS(PlayAudioComp);
}
REFLECT(UInterpTrackGrunt) {
    FIELDS(Grunts, bPlayOnReverse, bContinueSoundOnMatineeEnd, bSuppressSubtitles, bTreatAsDialogue, bAttach);
}

UInterpTrackGrunt::UInterpTrackGrunt() {
    TrackTitle = "Grunt";
    // UpdateTrack and TermTrack cast their instance to this class unchecked, so the two must stay
    // in step.
    TrackInstClass = UInterpTrackInstGrunt::StaticClass();
}

void UInterpTrackGrunt::PostLoad() {
    // The stable sort keeps keys with equal times in their stored order.
    std::ranges::stable_sort(Grunts, {}, &FGruntTrackKey::Time);
    // A single key of scale one leaves the volume and pitch of the grunts unchanged.
    if (VectorTrack.empty()) VectorTrack.push_back({0, Unscaled});
}

float UInterpTrackGrunt::GetTrackEndTime() const {
    return Grunts.empty() ? 0.0f : Grunts.back().Time + NominalGruntLength;
}

// Counts in the direction of play. A key exactly at the position is not passed yet, whichever way
// the track runs.
int32 UInterpTrackGrunt::CountPassedKeys(float Position) const {
    return static_cast<int32>(std::ranges::count_if(
        Grunts, [&](const FGruntTrackKey& Key) { return bPlayOnReverse ? Key.Time > Position : Key.Time < Position; }));
}

// Needs at least one key. With keys at 1, 2 and 4 and position 3, forward play gives the key at 2
// and reverse play the key at 4. Before any key is passed, the first one in play direction is
// returned.
const FGruntTrackKey& UInterpTrackGrunt::GetCurrentKey(float Position) const {
    const size_t FromStart = std::max(CountPassedKeys(Position) - 1, 0);
    return Grunts[bPlayOnReverse ? Grunts.size() - 1 - FromStart : FromStart];
}

void UInterpTrackGrunt::UpdateTrack(float NewPosition, UInterpTrackInst& TrackInstance, bool bJump) const {
    auto& Instance = static_cast<UInterpTrackInstGrunt&>(TrackInstance);
    auto* Fighter = Cast<ACombatCharacter>(Instance.GetGroupActor());
    if (Grunts.empty() || !Fighter) return;

    const float Last = Instance.LastUpdatePosition;
    // Movement against the play direction, or none at all, is treated like a jump: the voice stops
    // and the cleared flag lets ShouldStart resume a grunt on a later update.
    if (bJump || (bPlayOnReverse ? NewPosition >= Last : NewPosition <= Last)) {
        if (Instance.PlayAudioComp) Instance.PlayAudioComp->Stop();
        Instance.bPlaying = false;
        return SetMultipliers(Instance.PlayAudioComp, 1, 1);
    }

    const FGruntTrackKey& Key = GetCurrentKey(NewPosition);
    const FVector Scale = EvaluateCurve(VectorTrack, NewPosition, Unscaled);
    const float Volume = Key.Volume * Scale.X;
    const float Pitch = Key.Pitch * Scale.Y;
    if (USoundCue* Sound = Fighter->GetGrunt(Key.GruntType); Sound && ShouldStart(Instance, *Sound, NewPosition)) {
        // Dialogue has no component that could be asked whether it is playing. Without this flag
        // ShouldStart would start the same sound again on the next update.
        Instance.bPlaying = true;
        if (bTreatAsDialogue) {
            // Played without a component of this instance, so later multiplier changes and stops
            // do not reach it.
            UGameplayStatics::PlaySound2D(Sound, Volume, Pitch);
        } else {
            // Being one frame late is no reason to cut off the start of the sound.
            const float Late = NewPosition - Key.Time;
            PlayOnComponent(Instance, *Fighter, *Sound, Volume, Pitch, Late > UEngine::FixedFrameTime ? Late : 0.0f);
        }
    }
    SetMultipliers(Instance.PlayAudioComp, Volume, Pitch);
}

bool UInterpTrackGrunt::ShouldStart(const UInterpTrackInstGrunt& Instance, const USoundBase& Sound,
                                    float Position) const {
    // A different count means a key was passed since the last update, which starts its grunt even
    // if another is still playing.
    if (CountPassedKeys(Instance.LastUpdatePosition) != CountPassedKeys(Position)) return true;
    // After a jump into the middle of a grunt.
    const float Late = Position - GetCurrentKey(Position).Time;
    const bool bSilent = !Instance.PlayAudioComp || !Instance.PlayAudioComp->IsPlaying();
    // The lower limit rules out positions before the first key, for which GetCurrentKey still
    // returns that key.
    return !Instance.bPlaying && bSilent && Late >= 0 && Late <= Sound.GetDuration();
}

void UInterpTrackGrunt::PlayOnComponent(UInterpTrackInstGrunt& Instance, ACombatCharacter& Fighter, USoundBase& Sound,
                                        float Volume, float Pitch, float Offset) const {
    if (!Instance.PlayAudioComp) Instance.PlayAudioComp = UGameplayStatics::CreateSound2D(&Fighter, &Sound);
    UAudioComponent* Voice = Instance.PlayAudioComp;
    if (!Voice) return;
    // The component is reused for later grunts, so it must not remove itself when one ends.
    Voice->bAutoDestroy = false;
    Voice->Stop();
    Voice->AttachToComponent(Fighter.GetRootComponent(), {}, EAttachmentRule::SnapToTarget);
    // Attaching first and then detaching leaves the voice at the fighter's position at this
    // moment, without following him afterwards.
    if (!bAttach) Voice->DetachFromComponent();
    Voice->SetSound(&Sound);
    SetMultipliers(Voice, Volume, Pitch);
    Voice->Play(Offset);
}

void UInterpTrackGrunt::TermTrack(UInterpTrackInst& TrackInstance) const {
    auto& Instance = static_cast<UInterpTrackInstGrunt&>(TrackInstance);
    UAudioComponent* Voice = Instance.PlayAudioComp;
    Instance.PlayAudioComp = nullptr;
    Instance.bPlaying = false;
    if (!Voice) return;
    if (bContinueSoundOnMatineeEnd && Voice->IsPlaying()) {
        // The instance has already let go of the voice, so the component has to clean itself up
        // once the sound ends.
        Voice->bAutoDestroy = true;
    } else {
        Voice->Stop();
        Voice->DestroyComponent();
    }
}
