/*
 * Maintains the two-way tie between a target and its links: the target's array holds the link, and
 * the link holds its target and array index. Both sides are always updated together.
 */
#include "engine/core/SoftLinkable.h"

eSoftLinkable::~eSoftLinkable() { ClearLinks(); }

void eSoftLinkable::AddLink(eSoftLinkBase* link) {
    if (!link || link->m_registeredWith == this) return;
    if (link->m_registeredWith) link->m_registeredWith->RemoveLink(link);
    link->m_registeredWith = this;
    link->m_slot = static_cast<uint32_t>(m_links.size());
    m_links.push_back(link);
}

void eSoftLinkable::RemoveLink(eSoftLinkBase* link) {
    if (!link || link->m_registeredWith != this) return;
    // The last link fills the gap: removing A from [A, B, C] gives [C, B], with C's slot now 0.
    // This also works when the link is itself the last.
    eSoftLinkBase* last = m_links.back();
    m_links[link->m_slot] = last;
    last->m_slot = link->m_slot;
    m_links.pop_back();
    link->m_registeredWith = nullptr;
    link->m_slot = 0;
}

void eSoftLinkable::ClearLinks() {
    // Emptying a link runs no code of its holder, so nothing registers or leaves during the pass.
    for (eSoftLinkBase* link : m_links) {
        link->m_registeredWith = nullptr;
        link->m_slot = 0;
        link->m_target = nullptr;
    }
    m_links.clear();
}

void eSoftLinkBase::Register(eSoftLinkable* target) {
    Unregister();
    m_target = target;
    if (target) target->AddLink(this);
}
