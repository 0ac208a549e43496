#pragma once
// An entity's extenders: a table indexed by each class's slot index (an index past the end or an
// empty slot: none) and the list in the order they were created (the definition's order, then
// those created at run time), which is the order of the life-cycle notifications and of the store.
#include <memory>
#include <string_view>
#include <vector>

namespace xEntity {

class eExtender;

class eExtenders {
public:
    eExtenders() = default;
    eExtenders(const eExtenders&) = delete;
    eExtenders& operator=(const eExtenders&) = delete;
    ~eExtenders();

    // The extender in the slot, or null.
    eExtender* At(int index) const {
        return index >= 0 && index < static_cast<int>(m_table.size()) ? m_table[static_cast<size_t>(index)] : nullptr;
    }
    int Size() const { return static_cast<int>(m_table.size()); }
    // The extender of that registered name, or null.
    eExtender* Find(std::string_view name) const;
    // In creation order.
    const std::vector<eExtender*>& List() const { return m_list; }
    int Count() const { return static_cast<int>(m_list.size()); }

private:
    friend class eEntity;
    // Takes the extender into its slot and the list; false when the slot is taken.
    bool Put(eExtender* extender);
    // Leaves the table and the list; the caller owns it again.
    void Take(eExtender* extender);
    void DestroyAll();

    std::vector<eExtender*> m_table;
    std::vector<eExtender*> m_list;  // owned
};

}  // namespace xEntity
