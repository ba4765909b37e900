#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

#include "apiframework/Encoder.h"
#include "orvex/BinaryValueCodec.h"

namespace orvex {

namespace compact {
/// The tag byte that each item starts with. The kinds that have a length or count take three tags in a row, for one
/// of 1, 2 or 4 bytes.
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
}  // namespace compact

/// Reads the compact form where its bytes lie and hands each item to `Builder` as it is read, so that a tree of any
/// kind is made from the bytes in one pass, with no other tree between them. What counts as damage, and why, is the
/// reader's alone; a builder may refuse more of its own, and then has to take the rest of the items all the same.
///
/// `Builder` has a `Node` type for one item, a `List` and a `Map` type for a container being filled, and:
///
///     Node null();  Node flag(bool);  Node integer(std::int64_t);  Node number(double);
///     Node text(std::string_view);  Node block(std::string_view);  Node date(std::uint32_t);
///     List openList(std::size_t room, std::size_t count);  void addElement(List&, Node&&);  Node closeList(List&);
///     Map openMap(std::size_t room, std::size_t count);
///     void addMember(Map&, std::string_view key, Node&&);  Node closeMap(Map&);
///
/// `count` is how many items the data says the container holds, and `room` how many it can hold if the rest of the
/// data is whole: its count, unless the bytes left cannot hold that many beside what the containers around it are
/// still owed. Room made for it at once is never more than the data can fill, however large a count the sender claims
/// at every depth; and a room below the count means that the read will fail, so that nothing need be made from then on.
template <class Builder>
class CompactReader {
public:
    using Node = typename Builder::Node;
    using Fault = BinaryValueCodec::Fault;

    CompactReader(std::string_view bytes, Builder& builder)
        : next_(bytes.data()), end_(bytes.data() + bytes.size()), builder_(builder) {}

    bool hasFailed() const { return fault_ != Fault::None; }
    Fault fault() const { return fault_; }
    std::size_t remaining() const { return static_cast<std::size_t>(end_ - next_); }

    /// `depth` counts the containers around the item. Once the reader has failed the result means nothing.
    [[gnu::always_inline]] Node read(int depth) {
        const std::uint8_t tag = take<std::uint8_t>();
        return tag < kList8 ? readScalar(tag) : readContainer(tag, depth);
    }

    /// The one item that makes up all the bytes; anything after it is damage.
    Node readWhole() {
        Node node = read(0);
        if (!hasFailed() && remaining() != 0) fail();
        return node;
    }

private:
    using enum compact::Tag;

    /// The fewest bytes of an element, and of a key with its value.
    static constexpr std::size_t kLeastElement = 1;
    static constexpr std::size_t kLeastMember = 3;

    /// The first fault is the one that counts: what is read after it means nothing.
    void fail(Fault fault = Fault::Damaged) {
        if (!hasFailed()) fault_ = fault;
    }

    std::string_view takeBytes(std::size_t count) {
        if (count > remaining()) {
            fail();
            return {};
        }
        const std::string_view bytes(next_, count);
        next_ += count;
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
        std::memcpy(&bits, next_, sizeof(Number));
        next_ += sizeof(Number);
        if constexpr (sizeof(Number) == 2) bits = __builtin_bswap16(bits);
        if constexpr (sizeof(Number) == 4) bits = __builtin_bswap32(bits);
        if constexpr (sizeof(Number) == 8) bits = __builtin_bswap64(bits);
        return static_cast<Number>(bits);
    }

    /// Everything but a container, where its container reads it: a call for each item would cost more than the item.
    [[gnu::always_inline]] Node readScalar(std::uint8_t tag) {
        // clang-format off
        switch (tag) {
            case kNull: return builder_.null();
            case kTrue: case kFalse: return builder_.flag(tag == kTrue);
            case kInt8: return builder_.integer(take<std::int8_t>());
            case kUInt8: return builder_.integer(take<std::uint8_t>());
            case kInt16: return builder_.integer(take<std::int16_t>());
            case kUInt16: return builder_.integer(take<std::uint16_t>());
            case kInt32: return builder_.integer(take<std::int32_t>());
            case kUInt32: return builder_.integer(take<std::uint32_t>());
            case kInt64: return builder_.integer(take<std::int64_t>());
            case kUInt64: return readUInt64();
            case kFloat: return builder_.number(std::bit_cast<float>(take<std::uint32_t>()));
            case kDouble: return builder_.number(std::bit_cast<double>(take<std::uint64_t>()));
            case kDatetime: return builder_.date(take<std::uint32_t>());
            case kString8: case kString16: case kString32: return builder_.text(readBlock(tag - kString8));
            case kBinary8: case kBinary16: case kBinary32: return builder_.block(readBlock(tag - kBinary8));
        }
        // clang-format on
        fail();
        return builder_.null();
    }

    [[gnu::noinline]] Node readContainer(std::uint8_t tag, int depth) {
        if (tag >= kList8 && tag <= kList32) return readList(readCount(tag - kList8, depth), depth + 1);
        if (tag >= kMap8 && tag <= kMap32) return readMap(readCount(tag - kMap8, depth), depth + 1);
        fail();
        return builder_.null();
    }

    /// An integer holds what a signed 64 bits do: a larger number would come out negative, so it is refused.
    Node readUInt64() {
        const auto number = take<std::uint64_t>();
        if (number <= std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            return builder_.integer(static_cast<std::int64_t>(number));
        fail(Fault::IntegerTooLarge);
        return builder_.null();
    }

    std::size_t readLength(int step) {
        return step == 0 ? take<std::uint8_t>() : step == 1 ? take<std::uint16_t>() : take<std::uint32_t>();
    }

    std::string_view readBlock(int step) { return takeBytes(readLength(step)); }

    std::size_t readCount(int step, int depth) {
        const std::size_t count = readLength(step);
        if (count <= remaining() && depth < apiframework::kMaxNestingDepth) return count;
        fail();
        return 0;
    }

    /// Of `count` items of at least `least` bytes each, as many as the bytes left hold beside what is owed around.
    std::size_t roomFor(std::size_t count, std::size_t least) const {
        const std::size_t free = remaining() > owed_ ? remaining() - owed_ : 0;
        return std::min(count, free / least);
    }

    Node readList(std::size_t count, int depth) {
        const std::size_t owedAround = owed_;
        auto list = builder_.openList(roomFor(count, kLeastElement), count);
        owed_ += count * kLeastElement;
        for (; count > 0 && !hasFailed(); --count) {
            owed_ -= kLeastElement;
            builder_.addElement(list, read(depth));
        }
        owed_ = owedAround;
        return builder_.closeList(list);
    }

    Node readMap(std::size_t count, int depth) {
        const std::size_t owedAround = owed_;
        auto map = builder_.openMap(roomFor(count, kLeastMember), count);
        owed_ += count * kLeastMember;
        for (; count > 0 && !hasFailed(); --count) {
            owed_ -= kLeastMember;
            const std::string_view key = readKey();
            builder_.addMember(map, key, read(depth));
        }
        owed_ = owedAround;
        return builder_.closeMap(map);
    }

    std::string_view readKey() {
        const std::uint8_t tag = take<std::uint8_t>();
        if (tag >= kString8 && tag <= kString32) return readBlock(tag - kString8);
        fail();
        return {};
    }

    /// What is left of the bytes.
    const char* next_;
    const char* end_;
    Builder& builder_;
    /// The fewest bytes that the items still to come of the open containers take.
    std::size_t owed_ = 0;
    Fault fault_ = Fault::None;
};

}  // namespace orvex
