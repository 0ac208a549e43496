/*
 * Switches a unit's safety emitter on and off, keeping its active flag and its subscription to the
 * danger event in step.
 */
#include "Game/AI/Safety/SafetyEmitter.h"

#include "engine/entity/Entity.h"

namespace Game {

SafetyEmitter* SafetyEmitter::Find(const xEntity::eEntity* entity) { return xEntity::Extender<SafetyEmitter>(entity); }

void SafetyEmitter::Activate() {
    m_active = true;
    SetHandler(EV_DANGER, true);
}

void SafetyEmitter::Deactivate() {
    m_active = false;
    SetHandler(EV_DANGER, false);
}

}  // namespace Game
