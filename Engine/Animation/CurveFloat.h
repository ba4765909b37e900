#pragma once

#include "Animation/Curve.h"

/// A curve as an asset of its own.
class UCurveFloat : public UObject {
    DECLARE_CLASS(UCurveFloat, UObject)
public:
    float GetFloatValue(float Time) const { return EvaluateCurve(Keys, Time); }

    std::vector<FFloatKey> Keys;
};
