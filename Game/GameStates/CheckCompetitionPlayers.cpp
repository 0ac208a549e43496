/*
 * Reads the current session card and, if a competition is set, replaces its mode with one that
 * fits the clients and teams present. A refusal both clears the mode and sends the error text.
 */
#include "Game/GameStates/CheckCompetitionPlayers.h"

#include <memory>
#include <set>
#include <vector>

#include "Game/GameStates/StateEvent.h"
#include "Game/Utility/StringEventData.h"
#include "engine/core/Event.h"
#include "engine/net/Competition.h"
#include "engine/net/Multiplayer.h"

namespace GameStates {

namespace {

void RefuseCompetition() {
    Game::Multiplayer::SetCurrentSessionCompetitionMode(0);
    eEvent(EVENT_ERROR_TEXT, std::make_unique<Game::StringEventData>("#uiWrongPlayersForCompetition")).Send();
}

}  // namespace

void CheckCompetitionPlayers() {
    namespace MP = Game::Multiplayer;
    MP::GameSessionCard card;
    if (!MP::GetCurrentSessionCard(card) || card.competitionMode == 0) return;
    const std::vector<MP::SessionClient> clients = MP::GetSessionClients();
    if (clients.empty() || clients.size() > 4) {
        RefuseCompetition();
        return;
    }
    // Three clients get mode 3 whatever their teams, even when all share one.
    if (clients.size() == 3) {
        MP::SetCurrentSessionCompetitionMode(3);
        return;
    }
    // The set counts distinct team values: four clients on teams 1, 1, 2, 2 give two teams and
    // mode 2.
    std::set<int> teams;
    for (const MP::SessionClient& client : clients) teams.insert(client.Team);
    if (teams.size() < 2)
        RefuseCompetition();
    else if (teams.size() > 2)
        MP::SetCurrentSessionCompetitionMode(3);
    else
        MP::SetCurrentSessionCompetitionMode(clients.size() == 2 ? 1 : 2);
}

}  // namespace GameStates
