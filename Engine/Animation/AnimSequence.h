#pragma once

#include "Animation/Curve.h"
#include "Animation/Skeleton.h"

class UAnimNotifyBase;

/// The base of facts that the game attaches to an animation.
class UAnimMetaData : public UObject {
    DECLARE_CLASS(UAnimMetaData, UObject)
};

/// The whole figure at one moment. A bone that is not named is at rest. Angles are not wrapped between keys, so a key
/// can ask for a full turn.
struct FPoseKey {
    DECLARE_STRUCT(FPoseKey)

    float Time = 0.0f;
    EEasing Ease = EEasing::Smooth;
    std::map<FName, FRotator> Rotations;
    std::map<FName, FVector> Offsets;
};

/// Key poses on a timeline, with what happens along it.
class UAnimSequenceBase : public UObject {
    DECLARE_CLASS(UAnimSequenceBase, UObject)
public:
    float GetPlayLength() const { return Length; }
    /// How far the figure travels forward between two times; negative for backward.
    float GetRootMotion(float FromTime, float ToTime) const;
    float GetTotalRootMotion() const { return GetRootMotion(0.0f, Length); }
    FPose SamplePose(const USkeleton& Skeleton, float Time) const;

    /// The last entry of that class, or null.
    template <class T>
    T* FindMetaData() const {
        for (auto Entry = MetaData.rbegin(); Entry != MetaData.rend(); ++Entry) {
            if (T* Match = Cast<T>(Entry->Get())) return Match;
        }
        return nullptr;
    }

    float Length = 0.0f;
    /// Multiplies every play rate.
    float RateScale = 1.0f;
    std::vector<FPoseKey> Keys;
    /// The distance travelled forward since the start.
    std::vector<FFloatKey> RootMotion;
    std::vector<TObjectPtr<UAnimNotifyBase>> Notifies;
    std::vector<TObjectPtr<UAnimMetaData>> MetaData;
};

/// A plain animation, such as a loop.
class UAnimSequence : public UAnimSequenceBase {
    DECLARE_CLASS(UAnimSequence, UAnimSequenceBase)
};
