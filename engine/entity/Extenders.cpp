/*
 * Owns an entity's extenders through two views of the same objects: a table for lookup by slot and
 * a list for order. Put and Take change both together, and the list decides what gets deleted.
 */
#include "engine/entity/Extenders.h"

#include <algorithm>

#include "engine/entity/Extender.h"
#include "engine/entity/ExtenderRegistry.h"

namespace xEntity {

eExtenders::~eExtenders() { DestroyAll(); }

eExtender* eExtenders::Find(std::string_view name) const {
    for (eExtender* e : m_list) {
        const char* own = e->ExtenderName();
        if (own && name == own) return e;
    }
    // A second pass, so an exact match anywhere in the list beats an earlier one that differs in
    // case.
    for (eExtender* e : m_list) {
        const char* own = e->ExtenderName();
        if (own && SameIgnoringCase(name, own)) return e;
    }
    return nullptr;
}

bool eExtenders::Put(eExtender* extender) {
    const int index = extender->GetFastId();
    if (index < 0) return false;
    // Index 5 in a table of 2 grows it to 6, with the new slots null.
    if (index >= static_cast<int>(m_table.size())) m_table.resize(static_cast<size_t>(index) + 1, nullptr);
    // On false nothing was stored, so the caller still owns the extender.
    if (m_table[static_cast<size_t>(index)]) return false;
    m_table[static_cast<size_t>(index)] = extender;
    m_list.push_back(extender);
    return true;
}

void eExtenders::Take(eExtender* extender) {
    for (eExtender*& slot : m_table) {
        if (slot == extender) slot = nullptr;
    }
    m_list.erase(std::remove(m_list.begin(), m_list.end(), extender), m_list.end());
}

void eExtenders::DestroyAll() {
    // Last created first, as members go.
    while (!m_list.empty()) {
        // It leaves the list and the table before the delete, so a lookup made from its destructor
        // no longer finds it.
        eExtender* e = m_list.back();
        m_list.pop_back();
        for (eExtender*& slot : m_table) {
            if (slot == e) slot = nullptr;
        }
        delete e;
    }
    m_table.clear();
}

}  // namespace xEntity
