/*
 * Evaluates keyed curves of floats and vectors through one shared template, which finds the keys
 * around a time and blends their values by the eased fraction.
 */
#include "Animation/Curve.h"

namespace {

template <class FKey, class FValue>
FValue Evaluate(const std::vector<FKey>& Keys, float Time, const FValue& Default) {
    if (Keys.empty()) return Default;
    const FKeySpan Span = FindKeySpan(Keys, Time);
    // Before the first key and after the last, both indices name the same key, so its value is
    // held.
    return Lerp(Keys[Span.From].Value, Keys[Span.To].Value, Span.Alpha);
}

}  // namespace

REFLECT(FFloatKey) {
    FIELDS(Time, Value, Ease);
}
REFLECT(FVectorKey) {
    FIELDS(Time, Value, Ease);
}

float ApplyEasing(EEasing Easing, float Alpha) {
    switch (Easing) {
        // At an Alpha of 0.5, Smooth gives 0.5, In 0.25 and Out 0.75.
        case EEasing::Smooth: return SmoothStep(0, 1, Alpha);
        case EEasing::In: return Square(Alpha);
        case EEasing::Out: return 1 - Square(1 - Alpha);
        case EEasing::Step: return Alpha < 1 ? 0.0f : 1.0f;
        case EEasing::Linear: break;
    }
    return Alpha;
}

float EvaluateCurve(const std::vector<FFloatKey>& Keys, float Time, float Default) {
    return Evaluate(Keys, Time, Default);
}

FVector EvaluateCurve(const std::vector<FVectorKey>& Keys, float Time, const FVector& Default) {
    return Evaluate(Keys, Time, Default);
}
