/*
 * Computes a tween's current value by easing its elapsed fraction between start and end.
 */
#include "UI/Services/Tweener.h"

namespace {

float Ease(EEaseType Type, float Progress) {
    switch (Type) {
        case EEaseType::QUAD_EASE_IN: return Progress * Progress;
        case EEaseType::QUAD_EASE_OUT: return 1.0f - (1.0f - Progress) * (1.0f - Progress);
        case EEaseType::LINEAR: break;
    }
    return Progress;
}

}  // namespace

float FTweener::GetValue() const {
    // The finished check comes first, so a finished tween gives exactly EndValue without dividing
    // by Duration.
    return IsFinished() ? EndValue : StartValue + Ease(EaseType, Elapsed / Duration) * (EndValue - StartValue);
}
