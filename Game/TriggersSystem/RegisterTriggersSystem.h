#pragma once
namespace Game {

// The mission-script items and their atoms: those of the conditions and system commands in the
// order of their item table, then the further items (unit artefact, delete entity, experience,
// diplomacy, regal artefact, link zone, guard point, link fx): each family's enumeration name
// tables and atoms (on xScript::StaticBase), then its item (term or command registry). Later
// families take their rows in this one list; the step selection engine and the dialog "quest_editor"
// follow it. Calling it again changes nothing.
void RegisterTriggersSystem();

}  // namespace Game
