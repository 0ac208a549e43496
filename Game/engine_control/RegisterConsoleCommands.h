#pragma once
// The application shell's console: its commands, its two user actions and the tunables beside
// them. Part of the area's registration (RegisterEngineControl).
namespace Game {

void RegisterConsoleCommands();

}  // namespace Game
