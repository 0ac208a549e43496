#pragma once
// The spatial storage's grids: a list per cell (area indices; entities by position), found by the
// cell's key through an open-addressed table (a power-of-two array probed in turn), so that
// finding a cell reads one slot instead of a bucket and a node. A cell once made keeps its list,
// empty or not: a moving crowd leaves and enters the same cells all the time.
#include <cstdint>
#include <vector>

namespace xSpatial {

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

    size_t Home(int64_t key) const {
        const uint64_t mixed = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> 32) & (m_slots.size() - 1);
    }
    void Grow() {
        std::vector<eSlot> old;
        old.swap(m_slots);
        m_slots.assign(old.empty() ? 64 : old.size() * 2, eSlot());
        for (const eSlot& slot : old) {
            if (slot.list < 0) continue;
            size_t at = Home(slot.key);
            while (m_slots[at].list >= 0) at = (at + 1) & (m_slots.size() - 1);
            m_slots[at] = slot;
        }
    }

    std::vector<eSlot> m_slots;
    std::vector<eList> m_lists;
};

// Area indices by cell.
using eCells = eCellTable<int>;

}  // namespace xSpatial
