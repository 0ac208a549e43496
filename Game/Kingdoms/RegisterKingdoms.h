#pragma once
namespace Game {

// The kingdoms' registrations: the scene extender "kingdoms", the commands that change a
// kingdom's shared settings, the prohibited lists ("prohibited_entities_nations"), the money of
// things in the world ("treasures"), the buildings' daily income ("treasuresgenerator") and its
// cheat zqCheatMoneyGenaratorMulti.
void RegisterKingdoms();

}  // namespace Game
