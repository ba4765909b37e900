#pragma once

/// The fill of a meter: from 0 to 1, and 0 when there is no whole.
constexpr float FractionOf(int Part, int Whole) {
    if (Whole <= 0 || Part <= 0) return 0;
    return Part >= Whole ? 1 : static_cast<float>(Part) / static_cast<float>(Whole);
}
