#pragma once
// Registers the death extenders ("ideath.unitdeath", "ideath.buildingdeath"), the grave extender,
// the grave manager, their console commands and tunables. The units' registration calls it.
namespace Game {

void RegisterDeath();

}  // namespace Game
