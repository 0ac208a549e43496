#pragma once
// Senders of the events that some callers send with a payload of their own (the campaign states,
// the multiplayer lobby window). Without a payload the event carries an empty one.
#include <memory>

#include "engine/core/EventData.h"

namespace GameStates {

void SendBackToMainMenu(std::unique_ptr<eEventData> data = nullptr);    // evBackToMainMenu
void SendMultiplayer(std::unique_ptr<eEventData> data = nullptr);       // evMultiplayer
void SendNewServer(std::unique_ptr<eEventData> data = nullptr);         // evNewServer
void SendSessionLobbyServer(std::unique_ptr<eEventData> data = nullptr);  // evSessionLobbyServer (the session card)
void SendBack(std::unique_ptr<eEventData> data = nullptr);              // evBack (a Game::BackEventData for a reason)
// The cancel of the wait window while a session is made: evBack with an empty text.
void SendBackEvent();

}  // namespace GameStates
