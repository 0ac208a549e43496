#pragma once
// Where entities stand in a few entity lists, found by entity id: for a caller that holds some
// entities and needs their places in long lists (sight orders what it sees by the observers'
// lists) without walking the lists. The owner of the lists builds the table again after it
// changed their order (Clear, then Add each list); an entry emptied since (a removed entity) is
// passed over, because every place is checked against its list when asked.
//
//     places.Clear();
//     for (const auto& list : lists) places.Add(*list);
//     places.ForEach(entity, [](const EntitySmartVector& list, std::size_t index) { ... });
#include <cstdint>
#include <vector>

#include "Game/EntityExtenders/EntitySmartVector.h"

namespace Utility {

class EntityPlaces {
public:
    void Clear();
    // Records every entry of the list that holds an entity.
    void Add(const EntitySmartVector& list);
    // Calls f(list, index) for every recorded list that holds the entity at that index now, in no
    // set order.
    template <class F>
    void ForEach(const xEntity::eEntity* entity, F&& f) const {
        if (entity) ForEach(Id(entity), entity, f);
    }
    // The same for a caller that knows the entity's id: the entity is only compared, never read.
    template <class F>
    void ForEach(unsigned short id, const xEntity::eEntity* entity, F&& f) const {
        for (int32_t at = id < m_head.size() ? m_head[id] : -1; at >= 0; at = m_records[static_cast<std::size_t>(at)].next) {
            const Record& record = m_records[static_cast<std::size_t>(at)];
            if (record.index < record.list->size() && (*record.list)[record.index] == entity) f(*record.list, record.index);
        }
    }

private:
    struct Record {
        const EntitySmartVector* list;
        std::size_t index;
        int32_t next;  // the entity id's next record, or -1
        unsigned short id;
    };
    static unsigned short Id(const xEntity::eEntity* entity);

    std::vector<int32_t> m_head;  // by entity id: its first record, or -1
    std::vector<Record> m_records;
};

}  // namespace Utility
