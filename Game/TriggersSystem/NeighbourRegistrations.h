#pragma once
namespace Game::TriggerSystem {

// The registrations of neighbouring components that the mission scripts' library makes: the dialog
// class "quest_editor" (the level editor's quest window, xSceneControl::QuestEditor), whose name
// the console command "zqQuestEditor" and the quest page ask xUi::WindowToggle for. The spawn
// programs' prerequisite of key 1 (Game::DeadHeroesPrerequsity, minimum 0, maximum 999) is
// registered with its keys 0 and 2 by the spawning's own registration. Calling it again changes
// nothing.
void RegisterNeighbourComponents();

}  // namespace Game::TriggerSystem
