#include "Game/AI/Vision/EntityVisor.h"

#include "Game/AI/KingdomRelation.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/UnitsObserver.h"
#include "engine/entity/Entity.h"

namespace Game::AI::Vision {

namespace {

const KingdomDescriptor* FatherlandOf(const xEntity::eEntity* entity) {
    const EntityNationality* nationality = EntityNationality::Find(entity);
    return nationality && nationality->HasFatherland() ? &nationality->GetFatherland() : nullptr;
}

bool Within(const xEntity::eEntity* entity, const Vec3& centre, float radius) {
    return (entity->Position() - centre).Length() < radius;
}

// Appends the kingdom's units within the radius, in the observer's order.
void AppendUnits(Utility::EntitySmartVector& list, const KingdomDescriptor& kingdom, const Vec3& centre, float radius) {
    const UnitsObserver* observer = UnitsObserver::Get();
    const Utility::EntitySmartVector* units = observer ? observer->Units(kingdom) : nullptr;
    if (!units) return;
    for (xEntity::eEntity* unit : *units)
        if (unit && Within(unit, centre, radius)) list.push_back(unit);
}

}  // namespace

AllyVisor::AllyVisor() : EntityVisor(NAME, Diplomacy::ALLY, Sensor::ALLIES) {}
EnemyVisor::EnemyVisor() : EntityVisor(NAME, Diplomacy::ENEMY, Sensor::ENEMIES) {}
NeutralVisor::NeutralVisor() : EntityVisor(NAME, Diplomacy::NEUTRAL, Sensor::NEUTRALS) {}

void EntityVisor::Update(Sensor& sensor) {
    Utility::EntitySmartVector& list = sensor.GetList(m_listIndex);
    list.reserve(list.size() + Sensor::RESERVE_AHEAD);
    const xEntity::eEntity* owner = sensor.Owner();
    const KingdomDescriptor* own = FatherlandOf(owner);
    if (!own) return;
    const float radius = sensor.GetViewRadius();
    const Vec3 centre = owner->Position();
    if (const Kingdoms* kingdoms = Kingdoms::Get())
        for (const auto& kingdom : *kingdoms)
            if (KingdomRelation(*own, kingdom->GetDescriptor()) == m_relation) AppendUnits(list, kingdom->GetDescriptor(), centre, radius);
    const BuildingObserver* buildings = BuildingObserver::Get();
    if (!buildings) return;
    for (xEntity::eEntity* building : buildings->GetBuildings()) {
        if (!building) continue;
        const KingdomDescriptor* side = FatherlandOf(building);
        if (side && KingdomRelation(*own, *side) == m_relation && Within(building, centre, radius)) list.push_back(building);
    }
}

void FellowVisor::Update(Sensor& sensor) {
    Utility::EntitySmartVector& list = sensor.GetList(Sensor::FELLOWS);
    list.reserve(list.size() + Sensor::RESERVE_AHEAD);
    const xEntity::eEntity* owner = sensor.Owner();
    const KingdomDescriptor* own = FatherlandOf(owner);
    if (!own) return;
    AppendUnits(list, *own, owner->Position(), sensor.GetViewRadius());
}

}  // namespace Game::AI::Vision
