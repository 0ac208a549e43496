#pragma once
// The spatial storage's grids: a list per cell (area indices; entities by position), found by the
// cell's key through an open-addressed table (a power-of-two array probed in turn), so that
// finding a cell reads one slot instead of a bucket and a node. A cell once made keeps its list,
// empty or not: a moving crowd leaves and enters the same cells all the time.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace xSpatial {

// The home slot of a cell key in an open-addressed table of a power-of-two size.
inline size_t CellHome(int64_t key, size_t size) {
    const uint64_t mixed = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(mixed >> 32) & (size - 1);
}

// Doubles an open-addressed table of cells (64 slots at first) and places every used slot again
// at its home or the first free slot after it.
template <class Slot, class Used>
void GrowCellSlots(std::vector<Slot>& slots, Used used) {
    std::vector<Slot> old;
    old.swap(slots);
    slots.assign(old.empty() ? 64 : old.size() * 2, Slot());
    for (const Slot& slot : old) {
        if (!used(slot)) continue;
        size_t at = CellHome(slot.key, slots.size());
        while (used(slots[at])) at = (at + 1) & (slots.size() - 1);
        slots[at] = slot;
    }
}

template <class Entry>
class eCellTable {
public:
    using eList = std::vector<Entry>;

    // The cell's list, or null when the cell was never made.
    eList* Find(int64_t key) {
        if (m_slots.empty()) return nullptr;
        for (size_t at = Home(key);; at = (at + 1) & (m_slots.size() - 1)) {
            const eSlot& slot = m_slots[at];
            if (slot.list < 0) return nullptr;
            if (slot.key == key) return &m_lists[static_cast<size_t>(slot.list)];
        }
    }
    // The cell's list, made empty when new.
    eList& Make(int64_t key) {
        if (eList* list = Find(key)) return *list;
        if ((m_lists.size() + 1) * 2 > m_slots.size()) Grow();
        size_t at = Home(key);
        while (m_slots[at].list >= 0) at = (at + 1) & (m_slots.size() - 1);
        m_slots[at] = {key, static_cast<int32_t>(m_lists.size())};
        m_lists.emplace_back();
        return m_lists.back();
    }
    // Cells made so far.
    size_t Size() const { return m_lists.size(); }
    // Every cell's list, in no set order.
    const std::vector<eList>& Lists() const { return m_lists; }

private:
    struct eSlot {
        int64_t key = 0;
        int32_t list = -1;  // in m_lists; -1: a free slot
    };

    size_t Home(int64_t key) const { return CellHome(key, m_slots.size()); }
    void Grow() {
        GrowCellSlots(m_slots, [](const eSlot& slot) { return slot.list >= 0; });
    }

    std::vector<eSlot> m_slots;
    std::vector<eList> m_lists;
};

// Area indices by cell. The first few indices of a cell are kept in its table slot itself, so that
// a query's look at a cell reads one slot (half a cache line) and, for all but a crowded cell,
// nothing else: with a table slot, a list and the list's own block a look was three memory reads,
// which a field of many cells no longer keeps in the cache. A crowded cell's further indices go to
// a list of its own, kept (empty or not) with the cell.
class eCells {
public:
    static constexpr int INLINE = 4;

    // Calls take(index) for each index in the cell of the key, in the order they came in.
    template <class F>
    void ForEach(int64_t key, F&& take) const {
        const eSlot* slot = Find(key);
        if (!slot) return;
        const int first = slot->count < INLINE ? slot->count : INLINE;
        for (int i = 0; i < first; ++i) take(slot->first[i]);
        if (slot->count > INLINE)
            for (int index : m_more[static_cast<size_t>(slot->more)]) take(index);
    }
    // Calls take(index) for each index of every cell, in no set order.
    template <class F>
    void ForEachAll(F&& take) const {
        for (const eSlot& slot : m_slots) {
            if (slot.count < 0) continue;
            const int first = slot.count < INLINE ? slot.count : INLINE;
            for (int i = 0; i < first; ++i) take(slot.first[i]);
            if (slot.count > INLINE)
                for (int index : m_more[static_cast<size_t>(slot.more)]) take(index);
        }
    }
    // Adds the index to the cell of the key, made when new.
    void Add(int64_t key, int index) {
        eSlot& slot = Make(key);
        if (slot.count < INLINE) {
            slot.first[slot.count] = index;
        } else {
            if (slot.more < 0) {
                slot.more = static_cast<int32_t>(m_more.size());
                m_more.emplace_back();
            }
            m_more[static_cast<size_t>(slot.more)].push_back(index);
        }
        ++slot.count;
    }
    // Takes the index out of the cell of the key (every time it is there); the others keep their
    // order.
    void Remove(int64_t key, int index) {
        eSlot* slot = Find(key);
        if (!slot) return;
        int kept = 0;
        for (int i = 0; i < slot->count; ++i) {
            const int value = At(*slot, i);
            if (value != index) At(*slot, kept++) = value;
        }
        if (kept == slot->count) return;
        slot->count = kept;
        if (slot->more >= 0) m_more[static_cast<size_t>(slot->more)].resize(kept > INLINE ? static_cast<size_t>(kept - INLINE) : 0);
    }
    // Cells made so far.
    size_t Size() const { return m_made; }

private:
    struct alignas(32) eSlot {
        int64_t key = 0;
        int32_t count = -1;  // indices in the cell; -1: a free slot
        int32_t more = -1;   // the cell's list in m_more for the indices after the first INLINE
        int32_t first[INLINE] = {};
    };

    int& At(eSlot& slot, int i) {
        return i < INLINE ? slot.first[i] : m_more[static_cast<size_t>(slot.more)][static_cast<size_t>(i - INLINE)];
    }
    const eSlot* Find(int64_t key) const {
        if (m_slots.empty()) return nullptr;
        for (size_t at = Home(key);; at = (at + 1) & (m_slots.size() - 1)) {
            const eSlot& slot = m_slots[at];
            if (slot.count < 0) return nullptr;
            if (slot.key == key) return &slot;
        }
    }
    eSlot* Find(int64_t key) { return const_cast<eSlot*>(static_cast<const eCells*>(this)->Find(key)); }
    eSlot& Make(int64_t key) {
        if (eSlot* slot = Find(key)) return *slot;
        if ((m_made + 1) * 2 > m_slots.size()) Grow();
        size_t at = Home(key);
        while (m_slots[at].count >= 0) at = (at + 1) & (m_slots.size() - 1);
        eSlot& slot = m_slots[at];
        slot = eSlot();
        slot.key = key;
        slot.count = 0;
        ++m_made;
        return slot;
    }
    size_t Home(int64_t key) const { return CellHome(key, m_slots.size()); }
    void Grow() {
        GrowCellSlots(m_slots, [](const eSlot& slot) { return slot.count >= 0; });
    }

    std::vector<eSlot> m_slots;
    std::vector<std::vector<int>> m_more;
    size_t m_made = 0;
};

}  // namespace xSpatial
