/*
 * Keeps one process-wide function pointer through which the players read a building event without
 * knowing its payload type.
 */
#include "Game/PlayerManagement/BuildingEventEntity.h"

namespace Game {

namespace {

BuildingEventEntity& InstalledBuildingEventEntity() {
    static BuildingEventEntity read = nullptr;
    return read;
}

}  // namespace

void SetBuildingEventEntity(BuildingEventEntity read) { InstalledBuildingEventEntity() = read; }

bool EntityOfBuildingEvent(const eEvent& event, xEntity::eEntity*& entity) {
    const BuildingEventEntity read = InstalledBuildingEventEntity();
    // The null test comes first, so without an installed reading `entity` stays untouched.
    return read && read(event, entity);
}

}  // namespace Game
