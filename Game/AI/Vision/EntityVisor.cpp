/*
 * Sorts what the sensor has sighted into its lists by relation to the owner's kingdom. The sensor
 * clears the lists, then runs its visors, which append to them from one shared sight.
 */
#include "Game/AI/Vision/EntityVisor.h"

#include "Game/AI/Vision/Sensor.h"
#include "Game/Diplomacy/Diplomacy.h"

namespace Game::AI::Vision {

// Each relation has its own list; loading a save rejects an entity found in two of them.
AllyVisor::AllyVisor() : EntityVisor(NAME, Diplomacy::ALLY, Sensor::ALLIES) {}
EnemyVisor::EnemyVisor() : EntityVisor(NAME, Diplomacy::ENEMY, Sensor::ENEMIES) {}
NeutralVisor::NeutralVisor() : EntityVisor(NAME, Diplomacy::NEUTRAL, Sensor::NEUTRALS) {}

void EntityVisor::Update(Sensor& sensor) {
    std::vector<xEntity::eEntity*>& list = sensor.Filling(m_listIndex);
    const Sight& sight = sensor.Seen();
    // Without a fatherland the list stays empty.
    if (!sight.HasFatherland()) return;
    for (const Sight::Kingdom& kingdom : sight.Kingdoms())
        if (kingdom.relation == m_relation)
            for (const Sight::Unit& unit : sight.UnitsOf(kingdom.units)) list.push_back(unit.entity);
    // The sensor compares old and new lists position by position, so a steady order saves
    // relinking.
    for (const Sight::Building& building : sight.Buildings())
        if (building.relation == m_relation) list.push_back(building.entity);
}

void FellowVisor::Update(Sensor& sensor) {
    std::vector<xEntity::eEntity*>& list = sensor.Filling(Sensor::FELLOWS);
    const Sight& sight = sensor.Seen();
    for (const Sight::Unit& unit : sight.UnitsOf(sight.OwnUnits())) list.push_back(unit.entity);
}

}  // namespace Game::AI::Vision
