/*
 * Passes an extender's subscription calls on to its owner, which holds the lists. Without an owner
 * the calls subscribe to nothing, so a class subscribes once it is attached.
 */
#include "engine/entity/Extender.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"

namespace xEntity {

eExtender::~eExtender() = default;

void eExtender::OnNotifyScript(const eNotifyScript&) {}

void eExtender::OnNotify(eNotify&) {}

void eExtender::Notify(unsigned code, int) {
    if (m_owner) m_owner->Subscribe(this, code, false);
}

void eExtender::NotifyFirst(unsigned code) {
    if (m_owner) m_owner->Subscribe(this, code, true);
}

void eExtender::NotifyEnable(unsigned code, bool enable) {
    if (!m_owner) return;
    // Stored codes are compared in masked form, so the extra bits must go before the search.
    code &= eNotify::CODE_MASK;
    auto& subs = m_owner->m_subs;
    auto it = std::find_if(subs.begin(), subs.end(),
                           [&](const eEntity::eSubscription& s) { return s.extender == this && s.code == code; });
    if (it == subs.end()) {
        // Switching on a code never subscribed subscribes to it.
        if (enable) Notify(code);
        return;
    }
    // The entry is only marked, not erased, so switching it on again keeps its position among the
    // subscribers.
    it->enabled = enable;
    if (code == NC_Quant::ID) m_owner->UpdateQuantUsage();
}

bool eExtender::Subscribed(unsigned code) const {
    if (!m_owner) return false;
    code &= eNotify::CODE_MASK;
    const auto& subs = m_owner->m_subs;
    return std::any_of(subs.begin(), subs.end(), [&](const eEntity::eSubscription& s) {
        return s.extender == this && s.code == code && s.enabled;
    });
}

void eExtender::QuantUse(bool use) {
    // Kept even without an owner; only the owner's update is skipped.
    m_quantUse = use;
    if (m_owner) m_owner->UpdateQuantUsage();
}

void eExtender::NotifyScript(const eNamedId& name, int) {
    if (!m_owner) return;
    auto& subs = m_owner->m_scriptSubs;
    for (const auto& s : subs) {
        if (s.extender == this && s.name == name) return;
    }
    // One counter serves all extenders of all entities, so a later subscription has a higher
    // serial, starting at 1.
    static uint64_t serial = 0;
    subs.push_back({name, this, ++serial});
}

}  // namespace xEntity
