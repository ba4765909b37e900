#include "apiframework/NodePool.h"

#include <algorithm>
#include <atomic>
#include <new>

#include "apiframework/Memory.h"
#include "apiframework/Value.h"

namespace apiframework {

// Every node stands behind a pointer to its block, which is null when the node has its memory to itself.
struct NodePool::Block {
    /// The first block of a pool is small, so that a node kept from a small tree holds on to little else; each
    /// further one is twice the size of the one before, up to the largest, so a large tree costs few allocations.
    static constexpr std::size_t kFirstCapacity = 1000;
    static constexpr std::size_t kLargestCapacity = 32 * 1024;

    static Block* make(std::size_t capacity) {
        return ::new (allocateOrThrow(sizeof(Block) + capacity)) Block(capacity);
    }

    explicit Block(std::size_t capacity) : capacity(capacity) {}

    /// Frees the block when that settles the balance.
    void addToBalance(int change) noexcept {
        if (balance.fetch_add(change, std::memory_order_acq_rel) + change == 0) {
            this->~Block();
            deallocate(this);
        }
    }

    /// Nodes made less nodes deleted. The pool adds its count only as it leaves, so until then this cannot return to 0.
    std::atomic<int> balance = 0;
    /// A multiple of the nodes' alignment, so the room after the header is aligned for them too.
    std::size_t capacity;

    /// The room for nodes, which follows the block's header.
    std::byte* bytes() { return reinterpret_cast<std::byte*>(this + 1); }
};

std::unique_ptr<String> NodePool::makeString(std::string_view text) {
    // Rounded up so that the next node is aligned too.
    const std::size_t size = (String::nodeSize(text.size()) + alignof(Block*) - 1) / alignof(Block*) * alignof(Block*);
    if (size > Block::kFirstCapacity / 4) return String::create(text);
    auto* node = ::new (nextPlace(size)) String(text);
    ++nodeCount_;
    return std::unique_ptr<String>(node);
}

void* NodePool::allocateSingle(std::size_t size) {
    return ::new (allocateOrThrow(sizeof(Block*) + size)) Block*(nullptr) + 1;
}

void NodePool::release(void* node) noexcept {
    Block** header = static_cast<Block**>(node) - 1;
    if (*header) {
        (*header)->addToBalance(-1);
    } else {
        deallocate(header);
    }
}

void* NodePool::nextPlace(std::size_t size) {
    size += sizeof(Block*);
    if (!block_ || usedBytes_ + size > block_->capacity) {
        const std::size_t capacity =
            block_ ? std::min(2 * block_->capacity, Block::kLargestCapacity) : Block::kFirstCapacity;
        leaveBlock();
        block_ = Block::make(std::max(capacity, size));
    }
    void* header = block_->bytes() + usedBytes_;
    usedBytes_ += size;
    return ::new (header) Block*(block_) + 1;
}

void NodePool::leaveBlock() noexcept {
    if (block_) block_->addToBalance(nodeCount_);
    block_ = nullptr;
    usedBytes_ = 0;
    nodeCount_ = 0;
}

}  // namespace apiframework
