#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "apiframework/Value.h"

namespace apiframework {

/// Carves the nodes of one decoded tree, their maps' keys and the room for their items out of a few blocks: a call to
/// the allocator for each would be most of the time that decoding takes. Such a node is owned and deleted like any
/// other, on any thread, and may outlive the pool; a block is freed with the last of its pieces.
class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool() { leaveBlock(); }

    template <class Kind, class... Args>
    std::unique_ptr<Kind> make(Args&&... args) {
        static_assert(alignof(Kind) == alignof(Block*));
        static_assert(!std::is_same_v<Kind, String>, "a text needs room for its bytes: makeString");
        constexpr bool holdsNothing = std::is_same_v<Kind, Integer> || std::is_same_v<Kind, Double> ||
                                      std::is_same_v<Kind, Bool> || std::is_same_v<Kind, Datetime> ||
                                      std::is_same_v<Kind, HiResDatetime>;
        auto* node =
            ::new (nextPlace(sizeof(Kind), holdsNothing ? kHoldsNothing : 0)) Kind(std::forward<Args>(args)...);
        return std::unique_ptr<Kind>(node);
    }

    /// A text node, placed in the pool unless it is long.
    std::unique_ptr<String> makeString(std::string_view text) {
        const std::size_t size = roundUp(String::nodeSize(text.size()));
        if (size > kLargestPiece) return String::create(text);
        return std::unique_ptr<String>(::new (nextPlace(size, kHoldsNothing)) String(text));
    }

    /// A map of these entries, which are moved out, in any order; of equal keys the last one stays.
    MapPtr makeMap(std::span<Map::Entry> entries);
    /// A list of these elements, which are moved out.
    ListPtr makeList(std::span<ValuePtr> elements);

    /// An empty map or list with room for `count` items at once, for a reader that knows how many will come. More
    /// may be added; a map's entries are put in order by `finishMap`, where of equal keys the last one stays.
    MapPtr startMap(std::size_t count);
    ListPtr startList(std::size_t count);
    void addEntry(Map& map, std::string_view key, ValuePtr value) {
        map.entries_.emplace_back(*this, key, std::move(value));
    }
    static void addElement(List& list, ValuePtr element) { list.elements_.emplace_back(std::move(element)); }
    static void finishMap(Map& map) { map.putInOrder(); }

private:
    friend class MapKey;
    friend class ReleaseBatch;
    friend void releaseNode(void* node) noexcept;
    struct Block;

    /// A larger piece gets memory of its own, so as not to leave most of a block unused.
    static constexpr std::size_t kLargestPiece = 250;

    static constexpr std::size_t roundUp(std::size_t size) {
        return (size + alignof(Block*) - 1) / alignof(Block*) * alignof(Block*);
    }

    /// Room in the pool, or memory of its own when it is large.
    void* room(std::size_t size);
    /// The word before each piece: its block, or 0 when it has memory of its own. This bit marks a node that holds
    /// nothing beyond itself, so that it is deleted without asking its kind.
    static constexpr std::uintptr_t kHoldsNothing = 1;

    static std::uintptr_t& headerOf(void* piece) { return static_cast<std::uintptr_t*>(piece)[-1]; }
    static Block* blockOf(std::uintptr_t header) { return reinterpret_cast<Block*>(header & ~kHoldsNothing); }

    /// Room in the pool; `size` is a multiple of the nodes' alignment.
    void* nextPlace(std::size_t size, std::uintptr_t marks = 0) {
        size += sizeof(std::uintptr_t);
        if (size > freeBytes_) startBlock(size);
        auto* header = reinterpret_cast<std::uintptr_t*>(next_);
        *header = reinterpret_cast<std::uintptr_t>(block_) | marks;
        next_ += size;
        freeBytes_ -= size;
        ++pieceCount_;
        return header + 1;
    }
    /// Leaves the block for a new one with room for at least `size` bytes.
    void startBlock(std::size_t size);
    void leaveBlock() noexcept;

    Block* block_ = nullptr;
    std::byte* next_ = nullptr;
    std::size_t freeBytes_ = 0;
    int pieceCount_ = 0;
};

/// Gives back the memory of many pieces with one change to each block's count rather than one for each piece: a
/// count that any thread may change costs more than the rest of deleting a node.
class ReleaseBatch {
public:
    ReleaseBatch() = default;
    ReleaseBatch(const ReleaseBatch&) = delete;
    ReleaseBatch& operator=(const ReleaseBatch&) = delete;
    ~ReleaseBatch() { flush(); }

    /// Memory from `allocateNode` or a pool; null is let through.
    void release(void* piece) noexcept {
        if (piece && block_ && NodePool::blockOf(NodePool::headerOf(piece)) == block_) {
            ++count_;
        } else {
            releaseElsewhere(piece);
        }
    }

    /// Deletes the node and everything under it; null is let through.
    void destroy(Value* node) noexcept {
        if (node && (NodePool::headerOf(node) & NodePool::kHoldsNothing)) {
            release(node);
        } else {
            destroyHolder(node);
        }
    }

private:
    void releaseElsewhere(void* piece) noexcept;
    void destroyHolder(Value* node) noexcept;
    void flush() noexcept;

    NodePool::Block* block_ = nullptr;
    int count_ = 0;
};

MapKey::MapKey(NodePool& pool, std::string_view text) : size_(text.size()) {
    char* bytes = inline_;
    if (isLong()) {
        const std::size_t size = NodePool::roundUp(text.size() + 1);
        bytes = long_ = static_cast<char*>(size > NodePool::kLargestPiece ? allocateNode(size) : pool.nextPlace(size));
    }
    if (!text.empty()) std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
}

Map::Entry::Entry(NodePool& pool, std::string_view key, ValuePtr value) : key(pool, key), value(std::move(value)) {}

}  // namespace apiframework
