/*
 * Delivers named notifications to an entity's subscribed extenders and then to the matching
 * scripts of its definition, and reads their typed parameters. Send leads to DeliverScript, which
 * publishes the notification and the entity in two file-wide pointers, read by Current and Entity
 * while handlers run. Those pointers are shared by all deliveries and have no locking.
 */
#include "engine/entity/NotifyScript.h"

#include <algorithm>
#include <vector>

#include "engine/entity/Definition.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityScript.h"
#include "engine/entity/Extender.h"

namespace xEntity {

namespace {
const eNotifyScript* g_current = nullptr;
eEntity* g_entity = nullptr;

template <class T>
T Get(const std::map<string, eNotifyScript::eValue>& params, const string& key, const T& fallback) {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    // A value stored under another type counts as absent and yields the fallback.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return fallback;
}
}  // namespace

int eNotifyScript::GetInt(const string& key, int fallback) const { return Get(m_params, key, fallback); }
float eNotifyScript::GetFloat(const string& key, float fallback) const {
    auto it = m_params.find(key);
    if (it != m_params.end()) {
        // Integers are accepted as floats: after SetInt("delay", 2), GetFloat gives 2.0. GetInt
        // does not convert the other way.
        if (const int* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    }
    return Get(m_params, key, fallback);
}
string eNotifyScript::GetString(const string& key, const string& fallback) const { return Get(m_params, key, fallback); }
Vec3 eNotifyScript::GetVec3(const string& key, const Vec3& fallback) const { return Get(m_params, key, fallback); }

const eNotifyScript* eNotifyScript::Current() { return g_current; }
eEntity* eNotifyScript::Entity() { return g_entity; }

void eNotifyScript::Send(eEntity* entity) {
    if (entity) entity->DeliverScript(*this);
}

void eEntity::DeliverScript(eNotifyScript& notify) {
    if ((m_raw && m_setupDone) || m_deleted) return;
    struct eReceiver {
        eExtender* extender;
        uint64_t serial;
    };
    // Handlers may change the subscriptions while this runs, so the receivers are copied first and
    // each serial is looked up again before its call. A subscription dropped by an earlier handler
    // is then skipped, and one added meanwhile is not called for this notification.
    std::vector<eReceiver> receivers;
    for (const auto& s : m_scriptSubs) {
        if (s.name == notify.Name()) receivers.push_back({s.extender, s.serial});
    }
    const eNotifyScript* previous = g_current;
    eEntity* previousEntity = g_entity;
    g_current = &notify;
    g_entity = this;
    // Puts the outer values back on every exit, which lets a handler send another notification
    // from inside this one.
    struct eRestore {
        const eNotifyScript* current;
        eEntity* entity;
        ~eRestore() {
            g_current = current;
            g_entity = entity;
        }
    } restore{previous, previousEntity};
    for (const eReceiver& r : receivers) {
        if (m_deleted) break;
        const bool still = std::any_of(m_scriptSubs.begin(), m_scriptSubs.end(),
                                       [&](const eScriptSubscription& s) { return s.serial == r.serial; });
        if (still) r.extender->OnNotifyScript(notify);
    }
    const eScriptRunner runner = ScriptRunner();
    if (!runner || !m_definition || m_raw) return;
    for (const eEntityScript& script : m_definition->Scripts()) {
        if (m_deleted) break;
        if (eNamedId(script.notification) != notify.Name()) continue;
        // Lowers the flag after each script, also when the runner throws.
        struct eRunning {
            bool& flag;
            ~eRunning() { flag = false; }
        } running{notify.m_scriptsRunning};
        notify.m_scriptsRunning = true;
        runner(this, script);
    }
}

}  // namespace xEntity
