/*
 * Reads and writes a caller's byte vector through one read position, which writes leave alone, or
 * merely adds up the lengths written.
 */
#include "apiframework/Stream.h"

#include <algorithm>

namespace apiframework {

bool Stream::putByte(std::uint8_t byte) {
    bytes_->push_back(byte);
    return true;
}

std::size_t Stream::write(const void* bytes, std::size_t count) {
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    // The source must not lie in this same vector, which `insert` forbids.
    bytes_->insert(bytes_->end(), first, first + count);
    return count;
}

std::size_t Stream::read(void* destination, std::size_t count) {
    count = std::min(count, remaining());
    std::copy_n(consume(count), count, static_cast<std::uint8_t*>(destination));
    return count;
}

std::size_t Stream::remaining() const {
    // The minimum stops the unsigned subtraction from wrapping if the vector was shortened:
    // position 5 with size 3 leaves 0.
    return size() - std::min(readPosition_, size());
}

const std::uint8_t* Stream::consume(std::size_t count) {
    const std::uint8_t* first = bytes_->data() + readPosition_;
    readPosition_ += count;
    return first;
}

std::size_t CounterStream::write(const void*, std::size_t count) {
    count_ += count;
    return count;
}

}  // namespace apiframework
