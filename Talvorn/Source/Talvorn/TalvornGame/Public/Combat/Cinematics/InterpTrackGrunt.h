#pragma once

#include "Animation/InterpTracks.h"
#include "Combat/CombatEnums.h"

class ACombatCharacter;
class UAudioComponent;
class USoundBase;

struct FGruntTrackKey {
    DECLARE_STRUCT(FGruntTrackKey)

    float Time = 0.0f;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    ECharacterGruntTypes GruntType = ECharacterGruntTypes::React_pain_med;
};

class UInterpTrackInstGrunt : public UInterpTrackInst {
    DECLARE_CLASS(UInterpTrackInstGrunt, UInterpTrackInst)
public:
    TObjectPtr<UAudioComponent> PlayAudioComp;
    /// A grunt has been started. Kept here, since one track serves every fighter.
    bool bPlaying = false;
};

/// Has the group's fighter grunt in its own voice. The curve scales the volume (X) and the pitch (Y).
class UInterpTrackGrunt : public UInterpTrackVectorBase {
    DECLARE_CLASS(UInterpTrackGrunt, UInterpTrackVectorBase)
public:
    UInterpTrackGrunt();

    void PostLoad() override;
    void UpdateTrack(float NewPosition, UInterpTrackInst& Instance, bool bJump) const override;
    void TermTrack(UInterpTrackInst& Instance) const override;
    float GetTrackEndTime() const override;

    std::vector<FGruntTrackKey> Grunts;
    /// The track sounds only while the matinee runs backward, instead of only forward.
    bool bPlayOnReverse = false;
    bool bContinueSoundOnMatineeEnd = false;
    /// Has no effect, as no grunt has subtitles.
    bool bSuppressSubtitles = false;
    /// Each grunt plays to its end, whatever the matinee does.
    bool bTreatAsDialogue = false;
    /// The sound follows the fighter.
    bool bAttach = true;

private:
    int32 CountPassedKeys(float Position) const;
    /// The key passed last, or else the one to come first.
    const FGruntTrackKey& GetCurrentKey(float Position) const;
    bool ShouldStart(const UInterpTrackInstGrunt& Instance, const USoundBase& Sound, float Position) const;
    void PlayOnComponent(UInterpTrackInstGrunt& Instance, ACombatCharacter& Fighter, USoundBase& Sound, float Volume,
                         float Pitch, float Offset) const;
};
