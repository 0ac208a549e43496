#pragma once
// The markers the main game window shows on what the player selected: a flat ring
// ("selection_building") scaled to a building's selection area (else its build area), also on the
// building nearest a selected zone, and a marker ("selection_unit") hung on a selected unit's or
// chest's skeleton. The texture variant tells the relation of the selection's kingdom to the
// player's: "neutral", "enemy", or the default for allies and the player's own.
//
// Markers are this peer's alone: they take local ids, and making and deleting them draw from the
// local generator (xRnd::std), never from the one the peers keep in step.
//
//     Game::Ui::SpawnBuildingMarker(areaMarker, castle);
//     Game::Ui::DeleteMarker(areaMarker);
#include "engine/core/SoftLink.h"
#include "engine/geometry/Vec3.h"

namespace xBone {
class eBone;
}
namespace xEntity {
class eEntity;
}
namespace xHelper {
class eZone;
}

namespace Game::Ui {

using MarkerLink = eSoftLink<xEntity::eEntity>;

// The link emptied and its marker deleted.
void DeleteMarker(MarkerLink& link);
// The marker taken off what it hangs on, deleted, and the link emptied.
void DeleteAttachedMarker(MarkerLink& link);
// The marker taken off what it hangs on, kept.
void DetachMarker(MarkerLink& link);
// The diplomatic relation of the player's kingdom to the entity's fatherland; 0 (neutral) for
// null, without a player or without a fatherland.
int GetRelationToPlayer(const xEntity::eEntity* entity);
// The marker's texture variant for the entity's relation to the player.
void ColourMarker(xEntity::eEntity* marker, const xEntity::eEntity* entity);
// The bone "##scaleBone##" between the entity's root and the root's first child: the first child
// when it already is one, else one put there; null when the root has no child.
xBone::eBone* GetScaleBone(xEntity::eEntity* entity);
void SetMarkerScale(xEntity::eEntity* entity, const Vec3& scale);
// Nothing for null or a building without either area (an old marker then stays).
void SpawnBuildingMarker(MarkerLink& link, xEntity::eEntity* building);
// Nothing for null or a unit inside a building.
void SpawnUnitMarker(MarkerLink& link, xEntity::eEntity* unit);
void SpawnZoneMarker(MarkerLink& link, const xHelper::eZone* zone);

}  // namespace Game::Ui
