#pragma once
// The actions of the multiplayer windows, in the order the interface registers them: the session
// room, the lobby (with the chat-room creation's), the multiplayer menu, the server and client
// pop-ups, the online login, the system wait window, the online statistics, then the waiting panel.
namespace Game::Ui {

void RegisterMultiplayerActions();

}  // namespace Game::Ui
