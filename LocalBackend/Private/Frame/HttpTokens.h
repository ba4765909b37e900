#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

/// What a name in an HTTP head may be made of: a method, a header's name, an item of a header's list.
inline bool IsTokenCharacter(char Character) {
    return std::isalnum(static_cast<unsigned char>(Character)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(Character) != std::string_view::npos;
}

inline bool IsToken(std::string_view Text) {
    return std::ranges::all_of(Text, IsTokenCharacter);
}

/// Tabs are allowed in a header's value; other control characters nowhere in a head.
inline bool HasControlCharacter(std::string_view Line) {
    return std::ranges::any_of(Line, [](char Character) {
        const auto Byte = static_cast<unsigned char>(Character);
        return (Byte < 0x20 && Byte != '\t') || Byte == 0x7f;
    });
}
