/*
 * Tests whether a value lies in a range, where an open end sets no limit and a closed one may or
 * may not include its own value.
 */
#include "Effects/FloatRange.h"

REFLECT(FFloatRangeBound) {
    FIELDS(Type, Value);
}

REFLECT(FFloatRange) {
    FIELDS(LowerBound, UpperBound);
}

namespace {

bool IsInOrder(float Low, float High, const FFloatRangeBound& Bound) {
    return Bound.IsOpen() || Low < High || (Low == High && Bound.Type == ERangeBoundTypes::Inclusive);
}

}  // namespace

bool FFloatRange::Contains(float Value) const {
    return IsInOrder(LowerBound.Value, Value, LowerBound) && IsInOrder(Value, UpperBound.Value, UpperBound);
}

bool FFloatRange::IsEmpty() const {
    if (LowerBound.IsOpen() || UpperBound.IsOpen()) return false;
    // Equal bounds still hold one value if both are inclusive: 0.5 to 0.5 is then not empty, but
    // it is with either end exclusive.
    return LowerBound.Value >= UpperBound.Value && !Contains(LowerBound.Value);
}
