#pragma once
namespace xScene {

// The scene area's registrations, before the game's scene extenders (engine ones come first):
// the scene extenders "quant_control" (eQuantControl), "clippers" (eClipper), "land"
// (xLand::eLand), "helper/zones" (xHelper::eMissionZones) and "players" (ePlayers), in this
// order. Call after the entity area's registration; calling it again changes nothing.
void RegisterScene();

}  // namespace xScene
