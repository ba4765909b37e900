#pragma once

#include <string>
#include <string_view>

#include "apiframework/Value.h"

/// The tree of a JSON text of any kind, in which ' may stand for ". Throws when the text is no JSON.
apiframework::ValuePtr Tree(std::string_view json);

/// The reverse of `Tree`: compact, keys in order, and with ' for ".
std::string Show(const apiframework::Value* value);

/// The bytes of a text such as "30 01 61".
std::string FromHex(std::string_view hex);
std::string ToHex(std::string_view bytes);

/// A tree in the compact encoding.
std::string Compact(const apiframework::Value* value);
