#pragma once
// Objects handed out from blocks of a fixed number of them, so that a table that makes and frees
// many small records takes its memory a block at a time: a free list of (block, slot) pairs, the
// first block made when the pool is prepared, a further block whenever the free list runs dry.
// An object given back is reset to its default value and its slot goes back on the list; blocks
// are freed with the pool.
//
//     Utility::FixedBlockPool<InventionInfo, 128> pool;
//     InventionInfo* info = pool.Take();
//     pool.Give(info);
#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Utility {

template <class T, int BlockSize>
class FixedBlockPool {
    static_assert(BlockSize > 0, "a block holds at least one object");

public:
    FixedBlockPool() = default;
    FixedBlockPool(const FixedBlockPool&) = delete;
    FixedBlockPool& operator=(const FixedBlockPool&) = delete;

    // Makes the first block when there is none.
    void Prepare() {
        if (m_blocks.empty()) AddBlock();
    }
    // A default object of a free slot.
    T* Take() {
        if (m_free.empty()) AddBlock();
        const auto [block, slot] = m_free.back();
        m_free.pop_back();
        ++m_used;
        return &(*m_blocks[block])[slot];
    }
    // Resets the object and frees its slot; an object of another pool, or null, is left alone.
    void Give(T* object) {
        for (std::size_t block = 0; block < m_blocks.size(); ++block) {
            T* first = m_blocks[block]->data();
            if (object < first || object >= first + BlockSize) continue;
            *object = T();
            m_free.emplace_back(block, static_cast<std::size_t>(object - first));
            --m_used;
            return;
        }
    }

    std::size_t Blocks() const { return m_blocks.size(); }
    std::size_t Used() const { return m_used; }

private:
    void AddBlock() {
        m_blocks.push_back(std::make_unique<std::array<T, BlockSize>>());
        const std::size_t block = m_blocks.size() - 1;
        // Handed out from the front of the block first.
        for (std::size_t slot = BlockSize; slot-- > 0;) m_free.emplace_back(block, slot);
    }

    std::vector<std::unique_ptr<std::array<T, BlockSize>>> m_blocks;
    std::vector<std::pair<std::size_t, std::size_t>> m_free;
    std::size_t m_used = 0;
};

}  // namespace Utility
