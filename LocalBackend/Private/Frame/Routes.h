#pragma once

#include "ServerFunction.h"

/// Every route's pattern.
std::vector<FString> ListRoutes();

struct FRouteMatch {
    /// Null when nothing matches.
    const FRoute* Route = nullptr;
    /// What stood in the `{parts}` of its pattern.
    FJsonObject Parts;
};

/// Where two patterns fit, the one with a fixed word in place of a `{part}` wins.
FRouteMatch FindRoute(std::string_view Verb, std::string_view Path);
