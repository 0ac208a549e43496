#pragma once
// The actions of the multiplayer windows, in the order the interface registers them: the lobby
// (with the chat-room creation's), the multiplayer menu, the server and client pop-ups, the
// online login, then the online statistics.
namespace Game::Ui {

void RegisterMultiplayerActions();

}  // namespace Game::Ui
