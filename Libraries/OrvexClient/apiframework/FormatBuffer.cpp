#include "apiframework/FormatBuffer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace apiframework {

std::string_view FormatBuffer::format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const int printed = std::vsnprintf(characters_.data(), characters_.size(), pattern, arguments);
    va_end(arguments);
    length_ = std::min<std::size_t>(std::max(printed, 0), characters_.size() - 1);
    return text();
}

}  // namespace apiframework
