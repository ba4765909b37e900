#pragma once

#include "Object/Object.h"

DECLARE_ENUM(EEaseType, LINEAR, QUAD_EASE_IN, QUAD_EASE_OUT);

/// Moves a value from start to end in real time; UIUtilities runs it.
struct FTweener {
    /// Seconds. With 0 or less it completes on its first tick.
    float Duration = 1.0f;
    EEaseType EaseType = EEaseType::LINEAR;
    /// Called every frame with the eased value, last with the end value.
    TDelegate<void(float)> OnUpdate;
    /// Called once after the last update, the last added first.
    std::vector<FSimpleDelegate> OnComplete;
    float Elapsed = 0.0f;
    float StartValue = 0.0f;
    float EndValue = 0.0f;

    bool IsFinished() const { return Elapsed >= Duration; }
    float GetValue() const;
};
