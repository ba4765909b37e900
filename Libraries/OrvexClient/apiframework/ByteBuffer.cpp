#include "apiframework/ByteBuffer.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "apiframework/FormatBuffer.h"

namespace apiframework {

void ByteBuffer::writeNumber(std::uint64_t value, std::size_t width) {
    std::array<std::uint8_t, sizeof value> bytes;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= 8) *byte = value & 0xFF;
    writeRaw(bytes.end() - width, width);
}

bool ByteBuffer::writeLength(std::size_t length, std::size_t width) {
    if (length >> (8 * width) != 0) {
        failed_ = true;
        return false;
    }
    writeNumber(length, width);
    return true;
}

bool ByteBuffer::writeBlock(const void* bytes, std::size_t count, std::size_t prefixWidth) {
    if (!writeLength(count, prefixWidth)) return false;
    writeRaw(bytes, count);
    return true;
}

bool ByteBuffer::writeBytes(std::span<const std::uint8_t> bytes) {
    return writeBlock(bytes.data(), bytes.size(), 2);
}
bool ByteBuffer::writeString(std::string_view text) {
    return writeBlock(text.data(), text.size(), 2);
}
bool ByteBuffer::writeString8(std::string_view text) {
    return writeBlock(text.data(), text.size(), 1);
}

void ByteBuffer::writeHex(std::string_view digits) {
    reserve(digits.size() / 2);
    for (; digits.size() >= 2; digits.remove_prefix(2)) {
        std::uint8_t byte = 0;
        std::from_chars(digits.data(), digits.data() + 2, byte, 16);
        writeUInt8(byte);
    }
}

bool ByteBuffer::writeHexBytes(std::string_view digits) {
    if (!writeLength(digits.size() / 2, 2)) return false;
    writeHex(digits);
    return true;
}

std::string_view ByteBuffer::readView(std::size_t count) {
    if (failed_ || count > remaining()) {
        failed_ = true;
        return {};
    }
    return {reinterpret_cast<const char*>(stream_->consume(count)), count};
}

std::string_view ByteBuffer::peek() const {
    return {reinterpret_cast<const char*>(stream_->consume(0)), remaining()};
}

std::uint64_t ByteBuffer::readNumber(std::size_t width) {
    std::uint64_t value = 0;
    for (const char byte : readView(width)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

bool ByteBuffer::readRaw(void* destination, std::size_t count) {
    auto* first = static_cast<char*>(destination);
    std::fill(std::ranges::copy(readView(count), first).out, first + count, 0);
    return !failed_;
}

template <class Block>
bool ByteBuffer::readBlock(Block& block, std::size_t prefixWidth) {
    const std::string_view bytes = readView(readNumber(prefixWidth));
    block.assign(bytes.begin(), bytes.end());
    return !failed_;
}

bool ByteBuffer::readBytes(Bytes& bytes) {
    return readBlock(bytes, 2);
}
bool ByteBuffer::readBytes32(Bytes& bytes) {
    return readBlock(bytes, 4);
}
bool ByteBuffer::readString(string& text) {
    return readBlock(text, 2);
}

bool ByteBuffer::readHex(std::size_t count, string& text) {
    const std::string_view bytes = readView(count);
    text.reserve(text.size() + 2 * bytes.size());
    FormatBuffer digits;
    for (const char byte : bytes) text += digits.format("%02x", static_cast<std::uint8_t>(byte));
    return !failed_;
}

}  // namespace apiframework
