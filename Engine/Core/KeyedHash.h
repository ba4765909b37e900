#pragma once

#include <string_view>

#include "Core/CoreTypes.h"

/// A hash of text keyed by a number drawn at random when the process starts, so that nobody outside it can choose
/// keys that share one: a table of keys that a player, a client or a reply chose stays as quick as one of any other
/// keys. Keys differ from run to run, so nothing stored or sent may rest on a hash's value.
size_t KeyedHash(std::string_view Text);

/// `KeyedHash` for the unordered containers of text, which it lets look up any text without making a string of it.
struct FKeyedHash {
    using is_transparent = void;
    size_t operator()(std::string_view Text) const { return KeyedHash(Text); }
};
