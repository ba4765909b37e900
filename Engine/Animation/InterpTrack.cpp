/*
 * Holds the base of a matinee's timeline, in which data contains groups and groups contain tracks.
 * The base track's hooks do nothing, and an instance tells a track which matinee, group and actor
 * it is working for.
 */
#include "Animation/InterpTrack.h"

#include "Animation/MatineeActor.h"

REFLECT(UInterpTrackInst) {
    FIELDS(LastUpdatePosition);
}
REFLECT(UInterpTrack) {
    FIELDS(TrackTitle, bDisabled);
}
REFLECT(UInterpGroup) {
    FIELDS(GroupName, InterpTracks);
}
REFLECT(UInterpData) {
    FIELDS(InterpLength, InterpGroups);
}

AMatineeActor* UInterpTrackInst::GetMatinee() const {
    // Searches the objects that contain the instance, so the instance has to be created inside its
    // matinee.
    return GetTypedOuter<AMatineeActor>();
}

UInterpGroup* UInterpTrackInst::GetGroup() const {
    return m_Group;
}

AActor* UInterpTrackInst::GetGroupActor() const {
    return m_Actor;
}

UInterpTrack::UInterpTrack() : TrackInstClass(UInterpTrackInst::StaticClass()) {}

void UInterpTrack::InitTrack(UInterpTrackInst&) const {}
void UInterpTrack::UpdateTrack(float, UInterpTrackInst&, bool) const {}
void UInterpTrack::TermTrack(UInterpTrackInst&) const {}

void UInterpGroup::PostLoad() {
    // Loops over the tracks use the pointers without a null check and rely on this.
    std::erase_if(InterpTracks, [](const UInterpTrack* Track) { return !Track; });
}

void UInterpData::PostLoad() {
    std::erase_if(InterpGroups, [](const UInterpGroup* Group) { return !Group; });
}

float UInterpData::GetLength() const {
    // Zero or less means unset: tracks that end at 2 and 5 then give 5, and no tracks give 0.
    if (InterpLength > 0) return InterpLength;
    float Length = 0;
    for (const UInterpGroup* Group : InterpGroups) {
        for (const UInterpTrack* Track : Group->InterpTracks) Length = std::max(Length, Track->GetTrackEndTime());
    }
    return Length;
}
