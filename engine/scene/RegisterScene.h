#pragma once
namespace xScene {

// The scene area's registrations, before the game's scene extenders (engine ones come first):
// the scene extenders "quant_control" (eQuantControl), "clippers" (eClipper), "land"
// (xLand::eLand), "helper/zones" (xHelper::eMissionZones), "grass" (eGrassManager),
// "helper/waypoints" (xHelper::xWaypoint::eWaypoints), "collision_processor"
// (xEntity::eCollisionProcessor), "players" (ePlayers), "fog" (xFog::eFog) and "sound"
// (xSound::eSceneSound), in this order; and it hands the entity side the land's altitude (physics
// bodies rest on it), the runner of entity scripts (scene functions) and the spatial storage's
// candidates for the overlap search. Call after the entity area's registration; calling it again
// changes nothing.
void RegisterScene();

}  // namespace xScene
