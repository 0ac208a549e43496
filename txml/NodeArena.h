#pragma once
// The memory of the nodes a reader builds: nodes and the first blocks of their lists are cut from
// a few large blocks instead of being allocated one by one, and given back all at once.
//
// Only the reader that made the arena cuts from it, while it loads. Every node cut from it holds
// it (so does the reader until it is done), and the blocks are freed when the last holder lets
// go. A node taken out of its tree and kept, or adopted by another tree, therefore stays valid
// however long it lives; it just keeps its document's blocks with it. Letting go is thread-safe.
#include <atomic>
#include <cstddef>

namespace TXML {

class NodeArena {
public:
    // A new arena, held once by the caller.
    static NodeArena* Create();
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;

    // `bytes` bytes aligned for any node, list element or pointer; throws std::bad_alloc.
    void* Take(size_t bytes) {
        bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
        if (bytes > static_cast<size_t>(limit - next))
            return TakeNewBlock(bytes);
        void* at = next;
        next += bytes;
        return at;
    }

    void Hold() { holders.fetch_add(1, std::memory_order_relaxed); }
    // Frees the arena when this was its last holder (when these were its last `times` holders).
    void Release() { Release(1); }
    void Release(size_t times);

private:
    static constexpr size_t kAlign = alignof(std::max_align_t);

    NodeArena() = default;
    ~NodeArena();
    void* TakeNewBlock(size_t bytes);

    struct Block;
    Block* blocks = nullptr;
    size_t nextBlockSize;
    char* next = nullptr;
    char* limit = nullptr;
    std::atomic<size_t> holders{1};
};

}  // namespace TXML
