#pragma once
// The memory of the nodes a reader builds: nodes, the first blocks of their lists, and the names
// and texts of their values are cut from a few large blocks instead of being allocated one by
// one, and given back all at once.
//
// Only the reader that made the arena cuts from it, while it loads. The arena lives as long as
// its holders: the reader until it is done, and every node of it that is the root of a tree (the
// document's root, a node taken out of its tree). A node taken out of its tree and kept, or
// adopted by another tree, therefore stays valid however long it lives; it just keeps its
// document's blocks with it. Letting go is thread-safe.
//
// As long as no node of the arena owns memory of its own (a list grown on the heap, a long name,
// a value added by hand) or holds a node from elsewhere, deleting a tree of it needs no walk over
// its nodes: their memory goes with the blocks. Every change that breaks this marks the arena,
// and from then on trees of it are deleted node by node.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "txml/LongText.h"
#include "txml/ValueKinds.h"

namespace TXML {

// A value text an arena keeps: a short one as a string, a long one as a LongText. One word, the
// lowest bit telling which (both are aligned to at least 8), as a reader keeps one per entry of a
// file's string table.
class KeptText {
public:
    KeptText() = default;
    explicit KeptText(const std::string* text) : bits(reinterpret_cast<std::uintptr_t>(text)) {}
    explicit KeptText(const LongText* text) : bits(reinterpret_cast<std::uintptr_t>(text) | kLong) {}

    bool Kept() const { return bits != 0; }
    bool IsLong() const { return (bits & kLong) != 0; }
    const std::string* ShortText() const { return reinterpret_cast<const std::string*>(bits); }
    const LongText* Long() const { return reinterpret_cast<const LongText*>(bits & ~kLong); }

private:
    static constexpr std::uintptr_t kLong = 1;
    std::uintptr_t bits = 0;
};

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

    // A text kept until the arena is freed (a shared name, a short value text); never changed.
    const std::string* KeepText(std::string_view text);
    // A value's text, kept until the arena is freed; a long one costs no allocation of its own.
    KeptText KeepValueText(std::string_view text);
    // The bytes kept until the arena is freed; `bytes` is left empty.
    ByteArray* KeepBytes(ByteArray&& bytes);

    // Some node of the arena now owns memory or holds a node from elsewhere (see above).
    void MarkNodesOwnMemory() {
        if (!nodesOwnMemory.load(std::memory_order_relaxed))
            nodesOwnMemory.store(true, std::memory_order_relaxed);
    }
    bool NodesOwnMemory() const { return nodesOwnMemory.load(std::memory_order_relaxed); }

    void Hold() { holders.fetch_add(1, std::memory_order_relaxed); }
    // Frees the arena when this was its last holder.
    void Release();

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
    std::atomic<bool> nodesOwnMemory{false};
    // What kept texts and byte arrays hold on the heap, destroyed with the arena.
    std::vector<std::string*> heapTexts;
    std::vector<LongText*> longTexts;
    std::vector<ByteArray*> byteArrays;
};

}  // namespace TXML
