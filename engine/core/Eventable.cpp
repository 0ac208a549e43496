/*
 * Keeps each receiver's own list of ids in step with the routing table, so the destructor can undo
 * the subscriptions still held.
 */
#include "engine/core/Eventable.h"

#include <algorithm>

#include "engine/core/EventRouting.h"

eEventable::~eEventable() { DropHandlers(); }

void eEventable::SetHandler(int id, bool subscribe) {
    const auto at = std::find(m_ids.begin(), m_ids.end(), id);
    if (subscribe) {
        // Returning early keeps an id in m_ids at most once, so the single erase below removes it
        // fully.
        if (at != m_ids.end()) return;
        m_ids.push_back(id);
        xEventRouting::Subscribe(id, this);
    } else {
        if (at == m_ids.end()) return;
        m_ids.erase(at);
        xEventRouting::Unsubscribe(id, this);
    }
}

bool eEventable::HasHandler(int id) const { return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end(); }

void eEventable::DropHandlers() {
    for (int id : m_ids) xEventRouting::Unsubscribe(id, this);
    m_ids.clear();
}

void eEventable::HandleEvent(const eEvent&) {}

void eEventable::Router(const eEvent& event) { HandleEvent(event); }
