#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

namespace apiframework {

class String;

/// Carves the nodes of one decoded tree out of a few blocks: a call to the allocator for each would be most of the
/// time that decoding takes. Such a node is owned and deleted like any other, on any thread, and may outlive the pool;
/// a block is freed with the last of its nodes.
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
        auto* node = ::new (nextPlace(sizeof(Kind))) Kind(std::forward<Args>(args)...);
        ++nodeCount_;
        return std::unique_ptr<Kind>(node);
    }

    /// A text node, placed in the pool unless it is long.
    std::unique_ptr<String> makeString(std::string_view text);

    /// The memory of a node that is made without a pool.
    static void* allocateSingle(std::size_t size);
    /// Gives back the memory of any node.
    static void release(void* node) noexcept;

private:
    struct Block;

    void* nextPlace(std::size_t size);
    void leaveBlock() noexcept;

    Block* block_ = nullptr;
    std::size_t usedBytes_ = 0;
    int nodeCount_ = 0;
};

}  // namespace apiframework
