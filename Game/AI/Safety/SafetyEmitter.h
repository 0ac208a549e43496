#pragma once
// A unit's safety emitter: while active it hears event 7000194 and warns the units around it of
// danger. So far its active flag and subscription, which entering and leaving buildings switch;
// what it emits and its registered classes come with the unit AI's senses.
#include "engine/core/Eventable.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SafetyEmitter : public xEntity::eExtender, public eEventable {
public:
    static constexpr int EV_DANGER = 7000194;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }

    // The entity's emitter, or null.
    static SafetyEmitter* Find(const xEntity::eEntity* entity);

    bool IsActive() const { return m_active; }
    void Activate();
    void Deactivate();

    void HandleEvent(const eEvent&) override {}

private:
    bool m_active = false;
};

}  // namespace Game
