#pragma once
namespace Game {

// Registers the game's scene control "zq_entity_manager", the magnet cursor's commands, the hover
// highlighting ("entity_highlight_listener", "zqHiColor", "zqHiFadeTime") and the cursor-lock
// commands.
void RegisterEntitySelect();

}  // namespace Game
