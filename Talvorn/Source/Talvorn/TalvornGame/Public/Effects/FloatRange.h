#pragma once

#include "Object/Object.h"

DECLARE_ENUM(ERangeBoundTypes, Exclusive, Inclusive, Open);

struct FFloatRangeBound {
    DECLARE_STRUCT(FFloatRangeBound)
    ERangeBoundTypes Type = ERangeBoundTypes::Open;
    float Value = 0.0f;

    bool IsOpen() const { return Type == ERangeBoundTypes::Open; }
};

/// By default open at both ends.
struct FFloatRange {
    DECLARE_STRUCT(FFloatRange)
    FFloatRangeBound LowerBound{};
    FFloatRangeBound UpperBound{};

    bool Contains(float Value) const;
    bool IsOpen() const { return LowerBound.IsOpen() && UpperBound.IsOpen(); }
    /// As a condition, which an empty range is not.
    bool Admits(float Value) const { return IsEmpty() || Contains(Value); }
    /// No number lies in it.
    bool IsEmpty() const;
};
