/*
 * Keeps the chain of registered property classes and the table of property objects an entity owns.
 * A record's index is its position in the chain, and Put and At use that index as the slot, so a
 * class must be registered before its objects are stored.
 */
#include "engine/entity/Property.h"

#include <string>

namespace xEntity {

namespace {
eProperty::eIR_Info* g_first = nullptr;
}

void eProperty::RegisterStaticInfo(eIR_Info& record, const eIR_Info& templ) {
    int count = 0;
    eIR_Info* last = nullptr;
    for (eIR_Info* r = g_first; r; r = r->next) {
        if (r == &record) return;
        last = r;
        ++count;
    }
    if (&record != &templ) {
        record.name = templ.name;
        record.create = templ.create;
    }
    record.next = nullptr;
    if (last) {
        last->next = &record;
    } else {
        g_first = &record;
    }
    record.index = count;
}

eProperty::eIR_Info* eProperty::IR_Infos() { return g_first; }

int eProperty::Count() {
    int count = 0;
    for (eIR_Info* r = g_first; r; r = r->next) ++count;
    return count;
}

eProperty::eIR_Info* eProperty::Find(std::string_view name) {
    for (eIR_Info* r = g_first; r; r = r->next) {
        if (r->name && name == r->name) return r;
    }
    return nullptr;
}

void eProperty::ResetForTests() {
    while (g_first) {
        eIR_Info* r = g_first;
        g_first = r->next;
        r->next = nullptr;
        r->index = -1;
    }
}

eProperties::~eProperties() {
    for (eProperty* p : m_table) delete p;
}

eProperty* eProperties::At(int index) const {
    if (index < 0 || index >= static_cast<int>(m_table.size())) return nullptr;
    return m_table[static_cast<size_t>(index)];
}

void eProperties::Put(eProperty* property) {
    if (!property) return;
    const int index = property->IR_Info().index;
    // An unregistered class has index -1 and no slot; the property is freed, since Put owns what
    // it is given.
    if (index < 0) {
        delete property;
        return;
    }
    // Index 4 in a table of two grows it to five, with null in the unused slots.
    if (index >= static_cast<int>(m_table.size())) m_table.resize(static_cast<size_t>(index) + 1, nullptr);
    eProperty*& slot = m_table[static_cast<size_t>(index)];
    // Putting the same object again must not free it.
    if (slot != property) delete slot;
    slot = property;
}

}  // namespace xEntity
