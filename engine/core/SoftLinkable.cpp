#include "engine/core/SoftLinkable.h"

eSoftLinkable::~eSoftLinkable() { ClearLinks(); }

void eSoftLinkable::AddLink(eSoftLinkBase* link) {
    if (!link || link->m_registeredWith == this) return;
    if (link->m_registeredWith) link->m_registeredWith->RemoveLink(link);
    link->m_registeredWith = this;
    link->m_prev = nullptr;
    link->m_next = m_links;
    if (m_links) m_links->m_prev = link;
    m_links = link;
}

void eSoftLinkable::RemoveLink(eSoftLinkBase* link) {
    if (!link || link->m_registeredWith != this) return;
    if (link->m_prev) {
        link->m_prev->m_next = link->m_next;
    } else {
        m_links = link->m_next;
    }
    if (link->m_next) link->m_next->m_prev = link->m_prev;
    link->m_registeredWith = nullptr;
    link->m_prev = link->m_next = nullptr;
}

void eSoftLinkable::ClearLinks() {
    while (m_links) {
        eSoftLinkBase* link = m_links;
        RemoveLink(link);
        link->m_target = nullptr;
    }
}

int eSoftLinkable::LinkCount() const {
    int count = 0;
    for (const eSoftLinkBase* link = m_links; link; link = link->m_next) ++count;
    return count;
}

void eSoftLinkBase::Register(eSoftLinkable* target) {
    Unregister();
    m_target = target;
    if (target) target->AddLink(this);
}

void eSoftLinkBase::Unregister() {
    if (m_registeredWith) m_registeredWith->RemoveLink(this);
}
