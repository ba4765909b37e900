#include "orvex/BinaryValueCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

#include "apiframework/NodePool.h"
#include "orvex/CompactReader.h"

namespace orvex {
namespace {

using apiframework::ByteBuffer;
using apiframework::ValueType;

using namespace compact;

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

/// Makes the library's own tree, in one pool, each container in room for as many items as the bytes can hold.
class NodeBuilder {
public:
    using Node = ValuePtr;
    using List = apiframework::ListPtr;
    /// Whether the keys came in order is seen as each comes, while the last is at hand.
    struct Map {
        apiframework::MapPtr node;
        std::string_view lastKey;
        bool isInOrder = true;
    };

    Node null() { return nullptr; }
    Node flag(bool value) { return nodes_.make<Bool>(value); }
    Node integer(std::int64_t value) { return nodes_.make<Integer>(value); }
    Node number(double value) { return nodes_.make<Double>(value); }
    Node text(std::string_view text) { return nodes_.makeString(text); }
    Node block(std::string_view bytes) { return nodes_.make<Binary>(Bytes(bytes.begin(), bytes.end())); }
    Node date(std::uint32_t seconds) { return nodes_.make<Datetime>(seconds); }

    List openList(std::size_t room, std::size_t) { return nodes_.startList(room); }
    void addElement(List& list, Node&& element) { apiframework::NodePool::addElement(*list, std::move(element)); }
    Node closeList(List& list) { return std::move(list); }

    Map openMap(std::size_t room, std::size_t) { return {nodes_.startMap(room)}; }
    void addMember(Map& map, std::string_view key, Node&& value) {
        if (map.isInOrder && map.node->size() > 0) map.isInOrder = isBefore(map.lastKey, key);
        map.lastKey = key;
        nodes_.addEntry(*map.node, key, std::move(value));
    }
    Node closeMap(Map& map) {
        if (!map.isInOrder) apiframework::NodePool::finishMap(*map.node);
        return std::move(map.node);
    }

private:
    /// Byte order, deciding by the first bytes where they differ, as they do for most keys of a map, without a call.
    static bool isBefore(std::string_view key, std::string_view other) {
        if (!key.empty() && !other.empty() && key[0] != other[0])
            return static_cast<unsigned char>(key[0]) < static_cast<unsigned char>(other[0]);
        return key < other;
    }

    apiframework::NodePool nodes_;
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
    NodeBuilder builder;
    CompactReader reader(buffer.peek(), builder);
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
    NodeBuilder builder;
    CompactReader reader(bytes, builder);
    ValuePtr value = reader.readWhole();
    fault = reader.fault();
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
