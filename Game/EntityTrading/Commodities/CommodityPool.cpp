/*
 * Hands out fixed-size slots for one kind of commodity and takes them back for reuse. Allocate
 * prefers the slot freed last, then an unused slot of the last block, and adds a block when that
 * one is full. Free finds the slot again from the address alone, so objects carry no header. Under
 * the address sanitizer, poisoning follows these hand-outs and returns.
 */
#include "Game/EntityTrading/Commodities/CommodityPool.h"

#include <functional>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Slots not handed out stay poisoned, so a commodity used after it was deleted is still caught.
#define COMMODITY_POOL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define COMMODITY_POOL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define COMMODITY_POOL_POISON(address, size) ((void)(address), (void)(size))
#define COMMODITY_POOL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace Game::Trading {

// The slot size is rounded up to the alignment so that neighbouring slots stay aligned: 100 bytes
// at alignment 16 give (100 + 15) / 16 * 16 = 112. It reads m_alignment, which must therefore stay
// declared before it.
CommodityPool::CommodityPool(std::size_t objectSize, std::size_t alignment, int perBlock)
    : m_objectSize(objectSize), m_alignment(alignment < alignof(std::max_align_t) ? alignof(std::max_align_t) : alignment),
      m_slotSize((objectSize + m_alignment - 1) / m_alignment * m_alignment), m_perBlock(perBlock < 1 ? 1 : perBlock) {
    m_blocks.reserve(RESERVED_BLOCKS);
    m_free.reserve(RESERVED_FREE);
    // Allocate reads m_blocks.back() without a check, so one block must exist from the start.
    AddBlock();
}

CommodityPool::~CommodityPool() {
    for (Block& block : m_blocks) {
        COMMODITY_POOL_UNPOISON(block.slots, m_slotSize * static_cast<std::size_t>(m_perBlock));
        ::operator delete(block.slots, std::align_val_t(m_alignment));
    }
}

void CommodityPool::AddBlock() {
    const std::size_t bytes = m_slotSize * static_cast<std::size_t>(m_perBlock);
    Block block;
    block.slots = static_cast<std::byte*>(::operator new(bytes, std::align_val_t(m_alignment)));
    COMMODITY_POOL_POISON(block.slots, bytes);
    m_blocks.push_back(block);
}

void* CommodityPool::Allocate() {
    std::byte* slot = nullptr;
    if (!m_free.empty()) {
        // Pairs hold a block's index rather than its address, because the vector may move its
        // Block entries as it grows.
        const auto [block, index] = m_free.back();
        m_free.pop_back();
        slot = SlotAt(m_blocks[static_cast<std::size_t>(block)], index);
    } else {
        if (m_blocks.back().handedOut == m_perBlock) AddBlock();
        Block& last = m_blocks.back();
        slot = SlotAt(last, last.handedOut++);
    }
    // Only the object's own bytes are opened; padding at the end of the slot stays poisoned.
    COMMODITY_POOL_UNPOISON(slot, m_objectSize);
    return slot;
}

void CommodityPool::Free(void* object) {
    const auto* address = static_cast<const std::byte*>(object);
    // std::less orders pointers into different blocks, for which the plain < operator gives no
    // guaranteed result.
    const std::less<const std::byte*> before;
    for (std::size_t b = 0; b < m_blocks.size(); ++b) {
        const std::byte* first = m_blocks[b].slots;
        const std::byte* end = first + m_slotSize * static_cast<std::size_t>(m_perBlock);
        if (before(address, first) || !before(address, end)) continue;
        // With slots of 112 bytes, an offset of 224 is slot 2.
        const auto index = static_cast<int>(static_cast<std::size_t>(address - first) / m_slotSize);
        COMMODITY_POOL_POISON(SlotAt(m_blocks[b], index), m_slotSize);
        m_free.emplace_back(static_cast<int>(b), index);
        return;
    }
    ::operator delete(object);
}

}  // namespace Game::Trading
