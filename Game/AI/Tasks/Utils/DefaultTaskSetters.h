#pragma once
// The default task setters: function objects that mission-script commands and spawners use to
// give whole groups of units the same order. Each order switches the unit's behaviour to "golem"
// and hands it the order; a unit that is not alive is passed over.
//
//     Game::AI::Functional::SetProtectEntityTask protect(8.0f);    // radii 8 and 10
//     protect(guard, castle);
//     Game::AI::Functional::SetWaypointTask walk(zone, "patrol", 2);
//     for (xEntity::eEntity* unit : units) walk.Collect(unit);
//     walk();                                                         // once
#include <vector>

#include "engine/core/String.h"
#include "engine/geometry/Vec2.h"

namespace xEntity {
class eEntity;
}
namespace xHelper {
class eZone;
}

namespace Game::AI::Functional {

class SetAttackEntityTask {
public:
    void operator()(xEntity::eEntity* entity, xEntity::eEntity* target) const;
};

class SetProtectEntityTask {
public:
    // The inner radius r, the outer 1.25 r.
    explicit SetProtectEntityTask(float radius) : internalRadius(radius), externalRadius(1.25f * radius) {}
    void operator()(xEntity::eEntity* entity, xEntity::eEntity* protectee) const;

    float internalRadius;
    float externalRadius;
};

class SetAttackEntityInZoneTask {
public:
    // The zone must be a circle: its centre, its radius inside and 1.25 times it outside. Any other
    // zone leaves all at 0 and says so on the console.
    explicit SetAttackEntityInZoneTask(const xHelper::eZone& zone);
    void operator()(xEntity::eEntity* entity) const;

    Vec2 centre;
    float internalRadius = 0.0f;
    float externalRadius = 0.0f;
};

class SetGoSafetyBuildingTask {
public:
    // The building: among the first eight entities of that class tag that have both a building and
    // a home extender, one drawn from the synchronised generator; none without such an entity.
    explicit SetGoSafetyBuildingTask(const string& classTag);
    void operator()(xEntity::eEntity* entity) const;

    static constexpr int MAX_CANDIDATES = 8;
    xEntity::eEntity* building = nullptr;
};

class SetWaypointTask {
public:
    // Type 0 a timid walk, 1 a bold one, 2 a bold one in mode 1.
    SetWaypointTask(const xHelper::eZone* zone, string group, int type) : m_zone(zone), m_group(std::move(group)), m_type(type) {}

    // Takes the entity unless a zone is given and it stands outside it while alive.
    void Collect(xEntity::eEntity* entity);
    // Gives every collected unit the order, then forgets the list and the group.
    void operator()();

    const std::vector<xEntity::eEntity*>& Collected() const { return m_entities; }

private:
    const xHelper::eZone* m_zone;
    string m_group;
    int m_type;
    std::vector<xEntity::eEntity*> m_entities;
};

}  // namespace Game::AI::Functional
