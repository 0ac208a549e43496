#pragma once
// The payload of evSessionLobbyServer (7000149): a copy of the session card the lobby filled,
// which the session-creating state hands to the multiplayer library.
#include "engine/core/EventData.h"
#include "engine/net/Session.h"

namespace Game {

class SessionCardEventData : public eEventData {
public:
    explicit SessionCardEventData(Game::Multiplayer::GameSessionCard card) : m_card(std::move(card)) {}
    const Game::Multiplayer::GameSessionCard& Card() const { return m_card; }
    const char* ClassName() const override { return "class Game::SessionCardEventData"; }

private:
    Game::Multiplayer::GameSessionCard m_card;
};

}  // namespace Game
