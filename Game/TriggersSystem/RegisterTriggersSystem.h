#pragma once
namespace Game {

// The mission-script items of the conditions and system commands and their atoms, in the order of
// the item table: each family's atoms (on xScript::StaticBase) and enumeration name tables, then
// its item (term or command registry). Later families take their rows in this one list. Calling it
// again changes nothing.
void RegisterTriggersSystem();

}  // namespace Game
