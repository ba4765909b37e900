#pragma once

#include "Object/Object.h"

/// How a value travels from the key before to the key that names it.
DECLARE_ENUM(EEasing, Linear, Smooth, In, Out, Step);

/// Maps 0..1 to 0..1.
float ApplyEasing(EEasing Easing, float Alpha);

/// The two keys around a time, and how far between them it lies, eased. Both are the end key outside the keys' range.
struct FKeySpan {
    size_t From = 0;
    size_t To = 0;
    float Alpha = 0.0f;
};

/// Keys have a Time and an Ease, and are in time order. There must be at least one.
template <class FKey>
FKeySpan FindKeySpan(const std::vector<FKey>& Keys, float Time) {
    size_t Next = 0;
    while (Next < Keys.size() && Keys[Next].Time <= Time) ++Next;
    if (Next == 0) return {};
    if (Next == Keys.size()) return {Next - 1, Next - 1, 0.0f};
    const float Start = Keys[Next - 1].Time;
    return {Next - 1, Next, ApplyEasing(Keys[Next].Ease, (Time - Start) / (Keys[Next].Time - Start))};
}

struct FFloatKey {
    DECLARE_STRUCT(FFloatKey)

    float Time = 0.0f;
    float Value = 0.0f;
    EEasing Ease = EEasing::Linear;
};

struct FVectorKey {
    DECLARE_STRUCT(FVectorKey)

    float Time = 0.0f;
    FVector Value;
    EEasing Ease = EEasing::Linear;
};

/// Default is the value of a curve without keys.
float EvaluateCurve(const std::vector<FFloatKey>& Keys, float Time, float Default = 0.0f);
FVector EvaluateCurve(const std::vector<FVectorKey>& Keys, float Time, const FVector& Default = {});
