#pragma once

#include <vector>

#include "Core/Delegate.h"

/// A mistake in an asset or a script fails whichever test is running, unless one of these is alive to gather it.
/// Every test can also reach Tests/Content as "/Test".
class FExpectedContentErrors {
public:
    FExpectedContentErrors();
    ~FExpectedContentErrors();

    std::vector<FString> Messages;
};
