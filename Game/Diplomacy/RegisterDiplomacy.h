#pragma once
namespace Game {

// The diplomacy's registrations: the scene extender "diplomacy" and the console command
// zqDumpDiplomacy. (The mission-script command "Diplomacy" registers with the scripts.)
void RegisterDiplomacy();

}  // namespace Game
