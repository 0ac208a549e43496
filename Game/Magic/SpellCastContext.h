#pragma once
// One cast of a spell: the casting kingdom, the value the cast carries, the point aimed at and the
// entities it acts on.
#include <vector>

#include "Game/PlayerManagement/KingdomDescriptor.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game::Magic {

struct SpellCastContext {
    SpellCastContext(const KingdomDescriptor& caster, int value, const Vec3& point) : kingdom(caster), value(value), point(point) {}
    void AddTarget(xEntity::eEntity* target) { targets.push_back(target); }

    KingdomDescriptor kingdom;
    int value = 0;
    Vec3 point;
    std::vector<xEntity::eEntity*> targets;
};

}  // namespace Game::Magic
