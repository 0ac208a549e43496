#pragma once
namespace Game {

// Registers the game's scene control "zq_entity_manager".
void RegisterEntitySelect();

}  // namespace Game
