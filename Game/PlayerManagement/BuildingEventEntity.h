#pragma once
// The entity of the building a building event names (7000313: a building's entity is being
// removed), as the players read it. The events' payload is the buildings', above the players: the
// buildings install its reading when a building is made; before that no event names a building.
class eEvent;
namespace xEntity {
class eEntity;
}

namespace Game {

using BuildingEventEntity = bool (*)(const eEvent& event, xEntity::eEntity*& entity);
// Replaces the reading installed before.
void SetBuildingEventEntity(BuildingEventEntity read);
// False when the event names no building (no building payload, a null building, or no building
// made yet); otherwise the building's entity (null when it has none) goes to `entity`.
bool EntityOfBuildingEvent(const eEvent& event, xEntity::eEntity*& entity);

}  // namespace Game
