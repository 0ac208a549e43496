#include "Game/AI/Attacker.h"

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/entity/Entity.h"

namespace Game {

namespace {
constexpr unsigned FLAG_MOVING = 1u;
}

Attacker* Attacker::FromEntity(const xEntity::eEntity* entity) { return FindExtender<Attacker>(entity); }

bool Attacker::GetAttackPosition(Vec3& point, bool) const {
    const xEntity::eEntity* target = m_target.Get();
    if (!target) return false;
    point = target->Position();
    return true;
}

void Attacker::SetTarget(xEntity::eEntity* target, int targetType) {
    m_target = target;
    m_targetType = targetType;
}

void Attacker::Activate() {
    m_state = STATE_ATTACKING;
    m_flags &= ~FLAG_MOVING;
}

}  // namespace Game
