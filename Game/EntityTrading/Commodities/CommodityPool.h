#pragma once
// The commodities of each kind come from a pool of their own rather than from the general heap:
// price lists of every shop are filled and emptied as settings and missions load, and a pool
// hands the same slots out again.
//
// A pool is a growable list of blocks of a fixed number of slots, plus a free list of
// (block, slot) pairs. Allocation takes the slot freed last; without one, the next slot of the
// last block that was never handed out; a full last block first gets a new block after it.
// Freeing finds the block holding the object and appends its pair to the free list. Blocks are
// never given back while the program runs: each pool lives until the process ends.
//
// A kind takes its pool by deriving from PooledCommodity<Kind, objects per block>:
//
//     class CommodityWeapon : public CommodityEquipment, public PooledCommodity<CommodityWeapon, 24> { ... };
//
// An object of another size (a class derived from the kind) goes to the general heap.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Game::Trading {

class CommodityPool {
public:
    static constexpr std::size_t RESERVED_BLOCKS = 16;
    static constexpr std::size_t RESERVED_FREE = 128;

    // Reserves room for 16 blocks and 128 free pairs and makes the first block.
    CommodityPool(std::size_t objectSize, std::size_t alignment, int perBlock);
    ~CommodityPool();
    CommodityPool(const CommodityPool&) = delete;
    CommodityPool& operator=(const CommodityPool&) = delete;

    void* Allocate();
    // Gives the slot back; an object no block holds goes back to the general heap.
    void Free(void* object);

    int PerBlock() const { return m_perBlock; }
    int BlockCount() const { return static_cast<int>(m_blocks.size()); }
    int FreeCount() const { return static_cast<int>(m_free.size()); }
    std::size_t ObjectSize() const { return m_objectSize; }

private:
    struct Block {
        std::byte* slots = nullptr;
        int handedOut = 0;
    };
    void AddBlock();
    std::byte* SlotAt(const Block& block, int slot) const { return block.slots + static_cast<std::size_t>(slot) * m_slotSize; }

    std::size_t m_objectSize;
    std::size_t m_alignment;
    std::size_t m_slotSize;
    int m_perBlock;
    std::vector<Block> m_blocks;
    std::vector<std::pair<int, int>> m_free;
};

// The class's allocation and deallocation replaced by the pool of Kind.
template <class Kind, int ObjectsPerBlock>
class PooledCommodity {
public:
    static constexpr int OBJECTS_PER_BLOCK = ObjectsPerBlock;

    static void* operator new(std::size_t size) {
        return size == sizeof(Kind) ? Pool().Allocate() : ::operator new(size);
    }
    static void operator delete(void* object, std::size_t size) {
        if (!object) return;
        if (size == sizeof(Kind)) Pool().Free(object);
        else ::operator delete(object);
    }
    // Made on first use and kept to the end of the process (objects may be freed during exit).
    static CommodityPool& Pool() {
        static CommodityPool* pool = new CommodityPool(sizeof(Kind), alignof(Kind), ObjectsPerBlock);
        return *pool;
    }
};

}  // namespace Game::Trading
