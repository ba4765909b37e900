/*
 * Cinematic keys here store a kind of move rather than an animation, and the track exposes them to
 * its base class through three overrides: count, timing and the animation for a given actor.
 */
#pragma once

#include "Animation/InterpTrackAnimControl.h"
#include "Combat/CombatEnums.h"

struct FMiscAnimControlTrackKey : FAnimKeyTiming {
    DECLARE_STRUCT(FMiscAnimControlTrackKey, FAnimKeyTiming)

    ECombatMiscAnimType MiscAnim = ECombatMiscAnimType::None;
};

class UInterpTrackInstMiscAnimControl : public UInterpTrackInst {
    DECLARE_CLASS(UInterpTrackInstMiscAnimControl, UInterpTrackInst)
};

/// Plays the group's fighter's own animations by their kind, so that one cinematic serves every character.
class UInterpTrackMiscAnimControl : public UInterpTrackAnimControl {
    DECLARE_CLASS(UInterpTrackMiscAnimControl, UInterpTrackAnimControl)
public:
    UInterpTrackMiscAnimControl();

    void PostLoad() override;

    std::vector<FMiscAnimControlTrackKey> MiscAnimSeqs;

protected:
    int32 GetNumKeys() const override { return static_cast<int32>(MiscAnimSeqs.size()); }
    // Index is unchecked and must lie from 0 to GetNumKeys() - 1; the reference points into
    // MiscAnimSeqs, so resizing that list can leave it dangling.
    const FAnimKeyTiming& GetKey(int32 Index) const override { return MiscAnimSeqs[Index]; }
    UAnimSequenceBase* GetKeyAnimation(int32 Index, AActor& Actor) const override;
};
