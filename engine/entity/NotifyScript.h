#pragma once
// Named script notifications ("fallen", "delayed_delete", the animation-end flag): a named id with
// typed named parameters, delivered to the extenders of one entity that subscribed to the name
// (eExtender::NotifyScript) in subscription order, through their OnNotifyScript, and then to the
// entity's scripts of that name (EntityScript.h).
//
//     xEntity::eNotifyScript notify(eNamedId("delayed_delete"));
//     notify.SetFloat("delay", 2.0f);
//     notify.Send(entity);
//
// While it is delivered, eNotifyScript::Current() is the notification and Entity() the notifying
// entity (null otherwise).
#include <map>
#include <variant>

#include "engine/core/NamedId.h"
#include "engine/core/String.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {

class eEntity;

class eNotifyScript {
public:
    using eValue = std::variant<int, float, string, Vec3>;

    explicit eNotifyScript(eNamedId name) : m_name(std::move(name)) {}

    const eNamedId& Name() const { return m_name; }

    void SetInt(const string& key, int value) { m_params[key] = value; }
    void SetFloat(const string& key, float value) { m_params[key] = value; }
    void SetString(const string& key, string value) { m_params[key] = std::move(value); }
    void SetVec3(const string& key, const Vec3& value) { m_params[key] = value; }
    bool Has(const string& key) const { return m_params.count(key) != 0; }
    // The parameter of that name and type, or the fallback.
    int GetInt(const string& key, int fallback = 0) const;
    float GetFloat(const string& key, float fallback = 0.0f) const;
    string GetString(const string& key, const string& fallback = {}) const;
    Vec3 GetVec3(const string& key, const Vec3& fallback = Vec3::ZERO) const;

    // True while the entity's scripts (EntityScript.h) run for this notification: the scene
    // functions they call may then act for the notifying entity.
    bool IsValidForDdaCall(int) const { return m_scriptsRunning; }

    // To the subscribed extenders of the entity; nothing for null.
    void Send(eEntity* entity);

    static const eNotifyScript* Current();
    static eEntity* Entity();

private:
    friend class eEntity;
    eNamedId m_name;
    std::map<string, eValue> m_params;
    bool m_scriptsRunning = false;
};

}  // namespace xEntity
