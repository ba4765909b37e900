/*
 * Samples an animation at a time: a pose is the weighted sum of the two keys around it, and root
 * motion is the difference between two points of the travel curve.
 */
#include "Animation/AnimSequence.h"

#include "Animation/AnimNotify.h"

namespace {

void AddKey(FPose& Pose, const USkeleton& Skeleton, const FPoseKey& Key, float Weight) {
    // A bone that only one of the two keys names gets only that key's share: 30 degrees against an
    // unnamed bone gives 15 halfway.
    if (Weight <= 0) return;
    for (const auto& [BoneName, Rotation] : Key.Rotations) {
        if (const int32 Bone = Skeleton.FindBone(BoneName); Bone != INDEX_NONE)
            Pose[Bone].Rotation += Rotation * Weight;
    }
    for (const auto& [BoneName, Offset] : Key.Offsets) {
        if (const int32 Bone = Skeleton.FindBone(BoneName); Bone != INDEX_NONE) Pose[Bone].Offset += Offset * Weight;
    }
}

}  // namespace

REFLECT(UAnimMetaData) {}
REFLECT(FPoseKey) {
    FIELDS(Time, Ease, Rotations, Offsets);
}
REFLECT(UAnimSequenceBase) {
    FIELDS(Length, RateScale, Keys, RootMotion, Notifies, MetaData);
    FUNCTIONS(GetPlayLength);
}
REFLECT(UAnimSequence) {}

float UAnimSequenceBase::GetRootMotion(float FromTime, float ToTime) const {
    return EvaluateCurve(RootMotion, ToTime) - EvaluateCurve(RootMotion, FromTime);
}

FPose UAnimSequenceBase::SamplePose(const USkeleton& Skeleton, float Time) const {
    FPose Pose(Skeleton.Bones.size());
    if (Keys.empty()) return Pose;
    // Outside the keys' range Alpha is 0, so the end key gets full weight and the second AddKey
    // adds nothing.
    const FKeySpan Span = FindKeySpan(Keys, Time);
    AddKey(Pose, Skeleton, Keys[Span.From], 1 - Span.Alpha);
    AddKey(Pose, Skeleton, Keys[Span.To], Span.Alpha);
    return Pose;
}
