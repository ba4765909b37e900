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
    /// No number lies in it.
    bool IsEmpty() const;
};
