#pragma once
namespace Game::Ui {

// Registers the game's actions with the interface library's actions manager, in the order of the
// windows and panels that bring them; called by InitGUI after the application initialised. The
// actions live as long as the process, so only the first call registers them.
void RegisterGUIActions();

}  // namespace Game::Ui
