#include "orvex/BinaryValueCodec.h"

#include <algorithm>
#include <bit>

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

/// A container's count is only the sender's word, so room beyond this is made as the items really arrive.
constexpr std::size_t kMaxReservedItems = 256;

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

class ItemReader {
public:
    explicit ItemReader(ByteBuffer& buffer) : buffer_(buffer) {}

    /// `depth` counts the containers around the item. Once the buffer has failed the result means nothing.
    ValuePtr read(int depth) {
        const std::uint8_t tag = buffer_.readUInt8();
        // clang-format off
        switch (tag) {
            case kNull: return nullptr;
            case kTrue: case kFalse: return std::make_unique<Bool>(tag == kTrue);
            case kInt8: return std::make_unique<Integer>(buffer_.readInt8());
            case kUInt8: return std::make_unique<Integer>(buffer_.readUInt8());
            case kInt16: return std::make_unique<Integer>(buffer_.readInt16());
            case kUInt16: return std::make_unique<Integer>(buffer_.readUInt16());
            case kInt32: return std::make_unique<Integer>(buffer_.readInt32());
            case kUInt32: return std::make_unique<Integer>(buffer_.readUInt32());
            case kInt64: case kUInt64: return std::make_unique<Integer>(buffer_.readUInt64());
            case kFloat: return std::make_unique<Double>(std::bit_cast<float>(buffer_.readUInt32()));
            case kDouble: return std::make_unique<Double>(std::bit_cast<double>(buffer_.readUInt64()));
            case kDatetime: return std::make_unique<Datetime>(buffer_.readUInt32());
            case kString8: case kString16: case kString32: return std::make_unique<String>(readBlock(tag - kString8));
            case kBinary8: case kBinary16: case kBinary32: return readBinary(tag - kBinary8);
            case kList8: case kList16: case kList32: return readList(readCount(tag - kList8, depth), depth + 1);
            case kMap8: case kMap16: case kMap32: return readMap(readCount(tag - kMap8, depth), depth + 1);
        }
        // clang-format on
        buffer_.markFailed();
        return nullptr;
    }

private:
    std::string_view readBlock(int step) { return buffer_.readView(buffer_.readNumber(1u << step)); }

    ValuePtr readBinary(int step) {
        const std::string_view bytes = readBlock(step);
        return std::make_unique<Binary>(Bytes(bytes.begin(), bytes.end()));
    }

    std::size_t readCount(int step, int depth) {
        const std::size_t count = buffer_.readNumber(1u << step);
        if (count <= buffer_.remaining() && depth < apiframework::kMaxNestingDepth) return count;
        buffer_.markFailed();
        return 0;
    }

    ValuePtr readList(std::size_t count, int depth) {
        auto list = std::make_unique<List>();
        list->reserve(std::min(count, kMaxReservedItems));
        for (; count > 0 && !buffer_.hasFailed(); --count) list->add(read(depth));
        return list;
    }

    ValuePtr readMap(std::size_t count, int depth) {
        vector<Map::Entry> entries;
        entries.reserve(std::min(count, kMaxReservedItems));
        for (; count > 0 && !buffer_.hasFailed(); --count) {
            const std::string_view key = readKey();
            entries.emplace_back(key, read(depth));
        }
        return std::make_unique<Map>(std::move(entries));
    }

    std::string_view readKey() {
        const std::uint8_t tag = buffer_.readUInt8();
        if (tag >= kString8 && tag <= kString32) return readBlock(tag - kString8);
        buffer_.markFailed();
        return {};
    }

    ByteBuffer& buffer_;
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
    ValuePtr value = ItemReader(buffer).read(0);
    return buffer.hasFailed() ? nullptr : std::move(value);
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
