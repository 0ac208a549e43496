#include "txml/NodeArena.h"

#include <new>

namespace TXML {

namespace {
// Blocks grow from 64 KB to 1 MB: a small document wastes little, a large one needs few blocks,
// and no block is so large that the C library maps and unmaps it on its own each time.
constexpr size_t kFirstBlockBytes = 64 * 1024;
constexpr size_t kLargestBlockBytes = 1024 * 1024;
}  // namespace

struct NodeArena::Block {
    Block* previous;
};

NodeArena* NodeArena::Create() {
    auto* arena = new NodeArena();
    arena->nextBlockSize = kFirstBlockBytes;
    return arena;
}

NodeArena::~NodeArena() {
    while (blocks != nullptr) {
        Block* previous = blocks->previous;
        ::operator delete(static_cast<void*>(blocks));
        blocks = previous;
    }
}

void NodeArena::Release(size_t times) {
    if (times > 0 && holders.fetch_sub(times, std::memory_order_acq_rel) == times)
        delete this;
}

void* NodeArena::TakeNewBlock(size_t bytes) {
    constexpr size_t header = (sizeof(Block) + kAlign - 1) & ~(kAlign - 1);
    if (bytes + header > nextBlockSize) {
        // A block of its own, linked behind the current one, which stays in use.
        auto* own = static_cast<Block*>(::operator new(bytes + header));
        if (blocks == nullptr) {
            own->previous = nullptr;
            blocks = own;
        } else {
            own->previous = blocks->previous;
            blocks->previous = own;
        }
        return reinterpret_cast<char*>(own) + header;
    }
    const size_t size = nextBlockSize;
    auto* block = static_cast<Block*>(::operator new(size));
    block->previous = blocks;
    blocks = block;
    if (nextBlockSize < kLargestBlockBytes)
        nextBlockSize *= 2;
    char* start = reinterpret_cast<char*>(block) + header;
    next = start + bytes;
    limit = reinterpret_cast<char*>(block) + size;
    return start;
}

}  // namespace TXML
