/*
 * Forwards each payload, with its ownership, to the matching named event, so callers need not
 * include the event table.
 */
#include "Game/GameStates/SendStateEvents.h"

#include "Game/GameStates/BackEventData.h"
#include "Game/GameStates/StateEvent.h"

namespace GameStates {

void SendBackToMainMenu(std::unique_ptr<eEventData> data) { evBackToMainMenu.Send(std::move(data)); }
void SendMultiplayer(std::unique_ptr<eEventData> data) { evMultiplayer.Send(std::move(data)); }
void SendNewServer(std::unique_ptr<eEventData> data) { evNewServer.Send(std::move(data)); }
void SendSessionLobbyServer(std::unique_ptr<eEventData> data) { evSessionLobbyServer.Send(std::move(data)); }
void SendBack(std::unique_ptr<eEventData> data) { evBack.Send(std::move(data)); }
// The payload's text is empty, so its release sends no error event after the step back.
void SendBackEvent() { SendBack(std::make_unique<Game::BackEventData>()); }

}  // namespace GameStates
