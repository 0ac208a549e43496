/*
 * Keeps one chain of records per entity id: m_head holds the index of the newest record and each
 * record's next leads to the one added before it, so the list added last is visited first.
 */
#include "Game/EntityExtenders/EntityPlaces.h"

#include "engine/entity/Entity.h"

namespace Utility {

void EntityPlaces::Clear() {
    // Only heads that a record used are reset, so the cost follows the number of entries and not
    // the highest id. This has to run before the records are dropped.
    for (const Record& record : m_records) m_head[record.id] = -1;
    m_records.clear();
}

void EntityPlaces::Add(const EntitySmartVector& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const xEntity::eEntity* entity = list[i];
        if (!entity) continue;
        const unsigned short id = entity->Id().Value();
        if (id >= m_head.size()) m_head.resize(static_cast<std::size_t>(id) + 1, -1);
        // With an id already at record 0 and two others added since, its new record is number 3
        // with next 0, and the head becomes 3.
        m_records.push_back({&list, i, m_head[id], id});
        m_head[id] = static_cast<int32_t>(m_records.size() - 1);
    }
}

unsigned short EntityPlaces::Id(const xEntity::eEntity* entity) { return entity->Id().Value(); }

}  // namespace Utility
