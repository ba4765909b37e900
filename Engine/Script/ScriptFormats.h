#pragma once

// What the game lends the content's scripts to write its texts with.

#include <functional>

#include "Core/DateTime.h"
#include "Core/Text.h"

/// How the content's `FormatTimespan(seconds)` writes a span: the engine's span text until the game gives its own, so
/// that a script shows a span as the game's other texts do.
void SetScriptTimespanFormat(std::function<FText(FTimespan)> Format);
