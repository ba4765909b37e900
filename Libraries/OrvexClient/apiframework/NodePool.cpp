#include "apiframework/NodePool.h"

#include <atomic>

#include "apiframework/Memory.h"

namespace apiframework {

// Every node stands behind a pointer to its block, which is null when the node has its memory to itself.
struct NodePool::Block : HookAllocated {
    /// Small, so that a node that is kept holds on to little else.
    static constexpr std::size_t kCapacity = 1000;

    /// Frees the block when that settles the balance.
    void addToBalance(int change) noexcept {
        if (balance.fetch_add(change, std::memory_order_acq_rel) + change == 0) delete this;
    }

    /// Nodes made less nodes deleted. The pool adds its count only as it leaves, so until then this cannot return to 0.
    std::atomic<int> balance = 0;
    alignas(Block*) std::byte bytes[kCapacity];
};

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
    if (!block_ || usedBytes_ + size > Block::kCapacity) {
        leaveBlock();
        block_ = new Block;
    }
    void* header = block_->bytes + usedBytes_;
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
