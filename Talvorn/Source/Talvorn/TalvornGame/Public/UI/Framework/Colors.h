#pragma once

#include "Core/Math.h"

#include <algorithm>

/// Takes away that share of a colour's saturation, and keeps its hue and value.
inline FLinearColor Desaturate(const FLinearColor& Color, float Share) {
    const float Value = std::max({Color.R, Color.G, Color.B});
    return Lerp(Color, FLinearColor{Value, Value, Value, Color.A}, Share);
}
