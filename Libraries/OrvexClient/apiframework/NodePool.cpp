#include "apiframework/NodePool.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <new>

#include "apiframework/Memory.h"

namespace apiframework {
namespace {

/// A few of the largest blocks that came free, kept for the next pools. Without them, a large tree decoded and
/// deleted over and over has the C library hand the top of its heap back to the system and take it again each time.
/// They are never freed, so that a tree deleted as the process ends still finds them.
class SpareBlocks {
public:
    void* take() {
        const std::lock_guard lock(mutex_);
        return count_ > 0 ? blocks_[--count_] : nullptr;
    }

    bool keep(void* block) {
        const std::lock_guard lock(mutex_);
        if (count_ == kMaxCount) return false;
        blocks_[count_++] = block;
        return true;
    }

private:
    static constexpr int kMaxCount = 4;

    std::mutex mutex_;
    void* blocks_[kMaxCount] = {};
    int count_ = 0;
};

constinit SpareBlocks spareBlocks;

}  // namespace

struct NodePool::Block {
    /// The first block of a pool is small, so that a node kept from a small tree holds on to little else; each
    /// further one is twice the size of the one before, up to the largest, so a large tree costs few allocations.
    static constexpr std::size_t kFirstCapacity = 1000;
    static constexpr std::size_t kLargestCapacity = 32 * 1024;
    static_assert(kLargestPiece <= kFirstCapacity / 4);
    static_assert(kHoldsNothing < alignof(std::atomic<int>), "the mark must not hide a bit of a block's address");

    static Block* make(std::size_t capacity) {
        void* memory = capacity == kLargestCapacity ? spareBlocks.take() : nullptr;
        return ::new (memory ? memory : allocateOrThrow(sizeof(Block) + capacity)) Block(capacity);
    }

    explicit Block(std::size_t capacity) : capacity(capacity) {}

    /// Frees the block when that settles the balance.
    void addToBalance(int change) noexcept {
        if (balance.fetch_add(change, std::memory_order_acq_rel) + change != 0) return;
        const bool isLargest = capacity == kLargestCapacity;
        this->~Block();
        if (!isLargest || !spareBlocks.keep(this)) deallocate(this);
    }

    /// Pieces made less pieces released. The pool adds its count only as it leaves, so until then this cannot
    /// return to 0.
    std::atomic<int> balance = 0;
    /// A multiple of the pieces' alignment, so the room after the header is aligned for them too.
    std::size_t capacity;

    /// The room for pieces, which follows the block's header.
    std::byte* bytes() { return reinterpret_cast<std::byte*>(this + 1); }
};

void* allocateNode(std::size_t size) {
    return ::new (allocateOrThrow(sizeof(std::uintptr_t) + size)) std::uintptr_t(0) + 1;
}

void releaseNode(void* node) noexcept {
    if (!node) return;
    if (NodePool::Block* block = NodePool::blockOf(NodePool::headerOf(node))) {
        block->addToBalance(-1);
    } else {
        deallocate(&NodePool::headerOf(node));
    }
}

MapPtr NodePool::makeMap(std::span<Map::Entry> entries) {
    auto map = make<Map>();
    if (entries.empty()) return map;
    map->entries_ = NodeArray<Map::Entry>(room(entries.size_bytes()), entries);
    map->putInOrder();
    return map;
}

ListPtr NodePool::makeList(std::span<ValuePtr> elements) {
    auto list = make<List>();
    if (!elements.empty()) list->elements_ = NodeArray<ValuePtr>(room(elements.size_bytes()), elements);
    return list;
}

MapPtr NodePool::startMap(std::size_t count) {
    auto map = make<Map>();
    if (count > 0) map->entries_ = NodeArray<Map::Entry>(room(count * sizeof(Map::Entry)), count);
    return map;
}

ListPtr NodePool::startList(std::size_t count) {
    auto list = make<List>();
    if (count > 0) list->elements_ = NodeArray<ValuePtr>(room(count * sizeof(ValuePtr)), count);
    return list;
}

void* NodePool::room(std::size_t size) {
    return size > kLargestPiece ? allocateNode(size) : nextPlace(roundUp(size));
}

void NodePool::startBlock(std::size_t size) {
    const std::size_t capacity =
        block_ ? std::min(2 * block_->capacity, Block::kLargestCapacity) : Block::kFirstCapacity;
    leaveBlock();
    block_ = Block::make(std::max(capacity, size));
    next_ = block_->bytes();
    freeBytes_ = block_->capacity;
}

void NodePool::leaveBlock() noexcept {
    if (block_) block_->addToBalance(pieceCount_);
    block_ = nullptr;
    next_ = nullptr;
    freeBytes_ = 0;
    pieceCount_ = 0;
}

void ReleaseBatch::releaseElsewhere(void* piece) noexcept {
    if (!piece) return;
    NodePool::Block* block = NodePool::blockOf(NodePool::headerOf(piece));
    if (!block) return deallocate(&NodePool::headerOf(piece));
    flush();
    block_ = block;
    count_ = 1;
}

void ReleaseBatch::destroyHolder(Value* node) noexcept {
    if (!node) return;
    // Only these kinds hold anything beyond their node; the kinds are final, so these calls are direct.
    switch (node->type()) {
        case ValueType::Map: {
            auto* map = static_cast<Map*>(node);
            map->releaseEntries(*this);
            map->~Map();
            break;
        }
        case ValueType::List: {
            auto* list = static_cast<List*>(node);
            list->releaseElements(*this);
            list->~List();
            break;
        }
        case ValueType::Binary: static_cast<Binary*>(node)->~Binary(); break;
        default: break;
    }
    release(node);
}

void List::releaseElements(ReleaseBatch& batch) noexcept {
    for (ValuePtr& element : elements_) batch.destroy(element.release());
    batch.release(elements_.forgetItems());
}

void Map::releaseEntries(ReleaseBatch& batch) noexcept {
    for (Entry& entry : entries_) {
        batch.release(entry.key.releaseBytes());
        batch.destroy(entry.value.release());
    }
    batch.release(entries_.forgetItems());
}

void ReleaseBatch::flush() noexcept {
    if (block_) block_->addToBalance(-count_);
    block_ = nullptr;
    count_ = 0;
}

}  // namespace apiframework
