#pragma once
// The source location the game commands' engine warnings name (the treasury commands and their
// user action).
namespace Game {

inline constexpr const char* GAME_COMMANDS_LOCATION = ".\\engine_control\\GameCommands";

}  // namespace Game
