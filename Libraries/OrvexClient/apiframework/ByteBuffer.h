#pragma once

#include <cstdint>
#include <span>

#include "apiframework/Stream.h"

namespace apiframework {

/// Reads and writes big-endian numbers and length-prefixed blocks on a stream that it does not own.
///
/// A read that asks for more than is left gives 0 or nothing, and a block too long for its prefix is not written.
/// Both set `hasFailed`, which stays set: handle a whole message, then check once.
class ByteBuffer {
public:
    explicit ByteBuffer(BaseStream& stream) : stream_(&stream) {}

    void writeUInt8(std::uint8_t value) { stream_->putByte(value); }
    void writeInt8(std::int8_t value) { writeUInt8(static_cast<std::uint8_t>(value)); }
    void writeUInt16(std::uint16_t value) { writeNumber(value, 2); }
    void writeInt16(std::int16_t value) { writeNumber(static_cast<std::uint64_t>(value), 2); }
    void writeUInt32(std::uint32_t value) { writeNumber(value, 4); }
    void writeInt32(std::int32_t value) { writeNumber(static_cast<std::uint64_t>(value), 4); }
    void writeUInt64(std::uint64_t value) { writeNumber(value, 8); }
    void writeInt64(std::int64_t value) { writeNumber(static_cast<std::uint64_t>(value), 8); }
    /// The low `width` bytes of the value; at most 8.
    void writeNumber(std::uint64_t value, std::size_t width);

    void writeRaw(const void* bytes, std::size_t count) { stream_->write(bytes, count); }
    /// Behind a 16-bit length.
    bool writeBytes(std::span<const std::uint8_t> bytes);
    /// Behind a 16-bit length.
    bool writeString(std::string_view text);
    /// Behind an 8-bit length.
    bool writeString8(std::string_view text);
    /// One byte for each pair of hexadecimal digits; what is no digit counts as 0.
    void writeHex(std::string_view digits);
    /// `writeHex` behind a 16-bit count of bytes.
    bool writeHexBytes(std::string_view digits);

    std::uint8_t readUInt8() { return static_cast<std::uint8_t>(readNumber(1)); }
    std::uint8_t readByte() { return readUInt8(); }
    std::int8_t readInt8() { return static_cast<std::int8_t>(readNumber(1)); }
    std::uint16_t readUInt16() { return static_cast<std::uint16_t>(readNumber(2)); }
    std::int16_t readInt16() { return static_cast<std::int16_t>(readNumber(2)); }
    std::uint32_t readUInt32() { return static_cast<std::uint32_t>(readNumber(4)); }
    std::int32_t readInt32() { return static_cast<std::int32_t>(readNumber(4)); }
    std::uint64_t readUInt64() { return readNumber(8); }
    std::int64_t readInt64() { return static_cast<std::int64_t>(readNumber(8)); }
    /// An unsigned number of `width` bytes; at most 8.
    std::uint64_t readNumber(std::size_t width);

    /// The next `count` bytes without a copy; valid until the stream is written to.
    std::string_view readView(std::size_t count);
    /// All the bytes not read yet, which stay unread.
    std::string_view peek() const;
    bool readRaw(void* destination, std::size_t count);
    /// Behind a 16-bit length.
    bool readBytes(Bytes& bytes);
    /// Behind a 32-bit length.
    bool readBytes32(Bytes& bytes);
    /// Behind a 16-bit length.
    bool readString(string& text);
    /// Appends `count` bytes to the text, as two lower-case hexadecimal digits each.
    bool readHex(std::size_t count, string& text);

    bool hasFailed() const { return failed_; }
    void markFailed() { failed_ = true; }

    void reserve(std::size_t count) { stream_->reserve(count); }
    const std::uint8_t* data() const { return stream_->data(); }
    std::size_t size() const { return stream_->size(); }
    std::size_t remaining() const { return stream_->remaining(); }

private:
    bool writeLength(std::size_t length, std::size_t width);
    bool writeBlock(const void* bytes, std::size_t count, std::size_t prefixWidth);
    template <class Block>
    bool readBlock(Block& block, std::size_t prefixWidth);

    BaseStream* stream_;
    bool failed_ = false;
};

}  // namespace apiframework
