#pragma once

#include "Core/CoreTypes.h"

#include <vector>

/// Where to travel: a map's name or path, then options, as in "Arena?practice?rounds=3".
struct FURL {
    FURL() = default;
    explicit FURL(std::string_view Text);

    /// True for "?Key" and for "?Key=Value", whatever the case.
    bool HasOption(std::string_view Key) const;

    FString Map;
    std::vector<FString> Options;
};
