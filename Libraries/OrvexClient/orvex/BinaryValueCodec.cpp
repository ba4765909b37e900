#include "orvex/BinaryValueCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

#include "apiframework/NodePool.h"

namespace orvex {
namespace {

using apiframework::ByteBuffer;
using apiframework::ValueType;

/// The kinds that have a length or count take three tags in a row, for one of 1, 2 or 4 bytes.
// clang-format off
enum Tag : std::uint8_t {
    kNull = 1, kTrue, kFalse,
    kInt8 = 16, kUInt8, kInt16, kUInt16, kInt32, kUInt32, kInt64, kUInt64,
    kFloat = 32, kDouble,
    kString8 = 48, kString16, kString32,
    kBinary8 = 51, kBinary16, kBinary32,
    kDatetime = 64,
    kList8 = 80, kList16, kList32,
    kMap8 = 96, kMap16, kMap32,
};
// clang-format on

constexpr std::int32_t kInternalServerError = 500;

/// 0 to 3, for a number that needs 1, 2, 4 or 8 bytes.
int widthStep(std::uint64_t number) {
    return (number > 0xFF) + (number > 0xFFFF) + (number > 0xFFFF'FFFF);
}

void writeInteger(std::int64_t value, ByteBuffer& buffer) {
    const auto bits = static_cast<std::uint64_t>(value);
    const int step = widthStep(bits);
    buffer.writeUInt8(value < 0 ? kInt64 : kUInt8 + 2 * step);
    buffer.writeNumber(bits, 1u << step);
}

void writeCount(Tag firstTag, std::size_t count, ByteBuffer& buffer) {
    const int step = widthStep(static_cast<std::uint32_t>(count));
    buffer.writeUInt8(firstTag + step);
    buffer.writeNumber(count, 1u << step);
}

template <class Block>
void writeBlock(Tag firstTag, const Block& block, ByteBuffer& buffer) {
    writeCount(firstTag, block.size(), buffer);
    buffer.writeRaw(block.data(), block.size());
}

/// Works on the bytes themselves: a call through the stream for every tag and length would cost more than the tree.
class ItemReader {
public:
    explicit ItemReader(std::string_view bytes) : rest_(bytes) {}

    bool hasFailed() const { return fault_ != BinaryValueCodec::Fault::None; }
    BinaryValueCodec::Fault fault() const { return fault_; }
    std::size_t remaining() const { return rest_.size(); }

    /// `depth` counts the containers around the item. Once the reader has failed the result means nothing.
    ValuePtr read(int depth) {
        const std::uint8_t tag = take<std::uint8_t>();
        // clang-format off
        switch (tag) {
            case kNull: return nullptr;
            case kTrue: case kFalse: return nodes_.make<Bool>(tag == kTrue);
            case kInt8: return nodes_.make<Integer>(take<std::int8_t>());
            case kUInt8: return nodes_.make<Integer>(take<std::uint8_t>());
            case kInt16: return nodes_.make<Integer>(take<std::int16_t>());
            case kUInt16: return nodes_.make<Integer>(take<std::uint16_t>());
            case kInt32: return nodes_.make<Integer>(take<std::int32_t>());
            case kUInt32: return nodes_.make<Integer>(take<std::uint32_t>());
            case kInt64: return nodes_.make<Integer>(take<std::int64_t>());
            case kUInt64: return readUInt64();
            case kFloat: return nodes_.make<Double>(std::bit_cast<float>(take<std::uint32_t>()));
            case kDouble: return nodes_.make<Double>(std::bit_cast<double>(take<std::uint64_t>()));
            case kDatetime: return nodes_.make<Datetime>(take<std::uint32_t>());
            case kString8: case kString16: case kString32: return nodes_.makeString(readBlock(tag - kString8));
            case kBinary8: case kBinary16: case kBinary32: return readBinary(tag - kBinary8);
            case kList8: case kList16: case kList32: return readList(readCount(tag - kList8, depth), depth + 1);
            case kMap8: case kMap16: case kMap32: return readMap(readCount(tag - kMap8, depth), depth + 1);
        }
        // clang-format on
        fail();
        return nullptr;
    }

private:
    /// The first fault is the one that counts: what is read after it means nothing.
    void fail(BinaryValueCodec::Fault fault = BinaryValueCodec::Fault::Damaged) {
        if (!hasFailed()) fault_ = fault;
    }

    std::string_view takeBytes(std::size_t count) {
        if (count > remaining()) {
            fail();
            return {};
        }
        const std::string_view bytes(rest_.data(), count);
        rest_.remove_prefix(count);
        return bytes;
    }

    /// Numbers are big-endian. Reads 0 past the end, and fails the reader.
    template <class Number>
    Number take() {
        using Bits = std::make_unsigned_t<Number>;
        if (sizeof(Number) > remaining()) {
            fail();
            return 0;
        }
        Bits bits;
        std::memcpy(&bits, rest_.data(), sizeof(Number));
        rest_.remove_prefix(sizeof(Number));
        if constexpr (sizeof(Number) == 2) bits = __builtin_bswap16(bits);
        if constexpr (sizeof(Number) == 4) bits = __builtin_bswap32(bits);
        if constexpr (sizeof(Number) == 8) bits = __builtin_bswap64(bits);
        return static_cast<Number>(bits);
    }

    /// An integer holds what a signed 64 bits do: a larger number would come out negative, so it is refused.
    ValuePtr readUInt64() {
        const auto number = take<std::uint64_t>();
        if (number <= std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            return nodes_.make<Integer>(static_cast<std::int64_t>(number));
        fail(BinaryValueCodec::Fault::IntegerTooLarge);
        return nullptr;
    }

    std::size_t readLength(int step) {
        return step == 0 ? take<std::uint8_t>() : step == 1 ? take<std::uint16_t>() : take<std::uint32_t>();
    }

    std::string_view readBlock(int step) { return takeBytes(readLength(step)); }

    ValuePtr readBinary(int step) {
        const std::string_view bytes = readBlock(step);
        return nodes_.make<Binary>(Bytes(bytes.begin(), bytes.end()));
    }

    std::size_t readCount(int step, int depth) {
        const std::size_t count = readLength(step);
        if (count <= remaining() && depth < apiframework::kMaxNestingDepth) return count;
        fail();
        return 0;
    }

    // A container's items wait on a stack shared by all open containers until the last has arrived, so that each
    // container is made once, at its final size, however large a count the sender claims.

    ValuePtr readList(std::size_t count, int depth) {
        const std::size_t first = elements_.size();
        for (; count > 0 && !hasFailed(); --count) {
            ValuePtr element = read(depth);
            elements_.push_back(std::move(element));
        }
        auto list = nodes_.makeList(std::span(elements_).subspan(first));
        elements_.resize(first);
        return list;
    }

    ValuePtr readMap(std::size_t count, int depth) {
        const std::size_t first = members_.size();
        for (; count > 0 && !hasFailed(); --count) {
            const std::string_view key = readKey();
            ValuePtr value = read(depth);
            members_.emplace_back(nodes_, key, std::move(value));
        }
        auto map = nodes_.makeMap(std::span(members_).subspan(first));
        members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(first), members_.end());
        return map;
    }

    std::string_view readKey() {
        const std::uint8_t tag = take<std::uint8_t>();
        if (tag >= kString8 && tag <= kString32) return readBlock(tag - kString8);
        fail();
        return {};
    }

    apiframework::NodePool nodes_;
    vector<Map::Entry> members_;
    vector<ValuePtr> elements_;
    std::string_view rest_;
    BinaryValueCodec::Fault fault_ = BinaryValueCodec::Fault::None;
};

}  // namespace

void BinaryValueCodec::writeValue(const Value* value, ByteBuffer& buffer) {
    if (!value) return buffer.writeUInt8(kNull);

    switch (value->type()) {
        case ValueType::HiResDatetime: return buffer.writeUInt8(kNull);
        case ValueType::Bool: return buffer.writeUInt8(Bool::fromValue(value) ? kTrue : kFalse);
        case ValueType::Integer: return writeInteger(Integer::toInt64(value), buffer);
        case ValueType::String: return writeBlock(kString8, static_cast<const String*>(value)->value(), buffer);
        case ValueType::Binary: return writeBlock(kBinary8, static_cast<const Binary*>(value)->bytes(), buffer);
        case ValueType::Double:
            buffer.writeUInt8(kDouble);
            return buffer.writeUInt64(std::bit_cast<std::uint64_t>(Double::fromValue(value)));
        case ValueType::Datetime:
            buffer.writeUInt8(kDatetime);
            return buffer.writeUInt32(Datetime::fromValue(value).seconds());
        case ValueType::List: {
            const auto& list = static_cast<const List&>(*value);
            writeCount(kList8, list.size(), buffer);
            for (const ValuePtr& element : list) writeValue(element.get(), buffer);
            return;
        }
        case ValueType::Map: {
            const auto& entries = static_cast<const Map&>(*value);
            writeCount(kMap8, entries.size(), buffer);
            for (const auto& [key, entry] : entries) {
                writeBlock(kString8, key, buffer);
                writeValue(entry.get(), buffer);
            }
            return;
        }
    }
}

void BinaryValueCodec::encode(const Value* value, ByteBuffer& buffer) {
    apiframework::CounterStream counter;
    ByteBuffer rehearsal(counter);
    writeValue(value, rehearsal);

    buffer.reserve(counter.size());
    writeValue(value, buffer);
}

ValuePtr BinaryValueCodec::readValue(ByteBuffer& buffer) {
    ItemReader reader(buffer.peek());
    ValuePtr value = reader.read(0);
    buffer.readView(buffer.remaining() - reader.remaining());
    if (reader.hasFailed()) buffer.markFailed();
    return buffer.hasFailed() ? nullptr : std::move(value);
}

ValuePtr BinaryValueCodec::decode(ByteBuffer& buffer) {
    ValuePtr value = readValue(buffer);
    if (!buffer.hasFailed() && buffer.remaining() != 0) buffer.markFailed();
    return buffer.hasFailed() ? nullptr : std::move(value);
}

ValuePtr BinaryValueCodec::decode(std::string_view bytes, Fault& fault) {
    ItemReader reader(bytes);
    ValuePtr value = reader.read(0);
    fault = reader.hasFailed() ? reader.fault() : reader.remaining() != 0 ? Fault::Damaged : Fault::None;
    return fault == Fault::None ? std::move(value) : nullptr;
}

void OrvexEncoder::registerIfMissing() {
    using apiframework::EncoderRegistry;
    if (!EncoderRegistry::find(contentType()))
        EncoderRegistry::registerEncoder(contentType(), makeShared<OrvexEncoder>());
}

void OrvexEncoder::encode(const Value* value, ByteBuffer& buffer) const {
    BinaryValueCodec::encode(value, buffer);
}

ValuePtr OrvexEncoder::decode(std::int32_t statusCode, ByteBuffer& buffer) const {
    if (statusCode == kInternalServerError) return apiframework::TextEncoder().decode(statusCode, buffer);
    return BinaryValueCodec::decode(buffer);
}

}  // namespace orvex
