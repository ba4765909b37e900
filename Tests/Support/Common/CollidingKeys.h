#pragma once

#include <vector>

#include "Core/CoreTypes.h"

/// Distinct keys of 32 letters, digits, `-` and `_` that all have one `std::hash<std::string_view>`, as someone who
/// wants a table placed by that hash to search for ever would make them: the standard library's hash of text has a
/// fixed seed and is undone eight bytes at a time. The same keys on every run.
std::vector<FString> KeysOfOneStandardHash(size_t Count);
