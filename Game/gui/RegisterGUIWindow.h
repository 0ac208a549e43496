#pragma once
// The game's windows in the interface library's window registry, and the two ways game states
// reset the window stack.
namespace Game::Ui {

// Registers every game window under its id, in the registry's order; called once by InitGUI,
// before the library's application initialises (which creates the windows).
void RegisterGUIWindow();

// With `remember`, the stack first remembers its windows (a list held already is kept); then
// every window is closed and the library's default window opened.
void CloseAllWindows(bool remember);
// With `restore`, every window is closed and the remembered ones opened again; otherwise nothing.
void RestoreSavedWindows(bool restore);

}  // namespace Game::Ui
