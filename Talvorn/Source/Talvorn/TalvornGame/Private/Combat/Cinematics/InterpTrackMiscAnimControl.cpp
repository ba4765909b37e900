/*
 * Plays keyed animations that are looked up in the fighter's own table, so one track can give
 * different fighters different animations.
 */
#include "Combat/Cinematics/InterpTrackMiscAnimControl.h"

#include "Animation/AnimSequence.h"
#include "Combat/Fighter/CombatCharacter.h"

REFLECT(FMiscAnimControlTrackKey) {
    FIELDS(MiscAnim);
}
REFLECT(UInterpTrackInstMiscAnimControl) {}
REFLECT(UInterpTrackMiscAnimControl) {
    FIELDS(MiscAnimSeqs);
}

UInterpTrackMiscAnimControl::UInterpTrackMiscAnimControl() {
    TrackTitle = "MiscAnim";
    TrackInstClass = UInterpTrackInstMiscAnimControl::StaticClass();
}

void UInterpTrackMiscAnimControl::PostLoad() {
    // Orders the keys by start time; equal times keep their stored order.
    std::ranges::stable_sort(MiscAnimSeqs, {}, &FMiscAnimControlTrackKey::StartTime);
}

// Index must be a valid key. Returns null if the actor is not a combat character or the entry's
// asset is not an animation.
UAnimSequenceBase* UInterpTrackMiscAnimControl::GetKeyAnimation(int32 Index, AActor& Actor) const {
    const auto* Fighter = Cast<ACombatCharacter>(&Actor);
    if (!Fighter) return nullptr;
    return Cast<UAnimSequenceBase>(Fighter->MiscAnims.MiscAnims.Get(MiscAnimSeqs[Index].MiscAnim).Asset);
}
