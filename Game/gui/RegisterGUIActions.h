#pragma once
namespace Game::Ui {

// Registers the game's actions with the interface library's actions manager, in the order of the
// windows and panels that bring them; called once by InitGUI after the application initialised.
void RegisterGUIActions();

}  // namespace Game::Ui
