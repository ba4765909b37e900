#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace apiframework {

/// Prints short texts without allocating; anything beyond 127 characters is cut off.
class FormatBuffer {
public:
    /// The result points into this buffer.
    [[gnu::format(printf, 2, 3)]] std::string_view format(const char* pattern, ...);

    std::string_view text() const { return {characters_.data(), length_}; }

private:
    std::array<char, 128> characters_{};
    std::size_t length_ = 0;
};

}  // namespace apiframework
