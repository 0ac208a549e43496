#pragma once
// The main game window's GUI actions, registered by name once by the interface's action
// registration (RegisterGUIActions).
namespace Game::Ui {

void RegisterGameWindowActions();

}  // namespace Game::Ui
