/*
 * Splits a travel address into map and options, and looks options up by key.
 */
#include "World/URL.h"

#include "Core/Strings.h"

#include <algorithm>

FURL::FURL(std::string_view Text) {
    // Without a '?' the whole text is the map.
    const size_t FirstOption = std::min(Text.find('?'), Text.size());
    Map = Trim(Text.substr(0, FirstOption));
    Options = Split(Trim(Text.substr(FirstOption)), "?");
}

bool FURL::HasOption(std::string_view Key) const {
    return std::ranges::any_of(
        Options, [Key](std::string_view Option) { return EqualsIgnoreCase(Option.substr(0, Option.find('=')), Key); });
}
