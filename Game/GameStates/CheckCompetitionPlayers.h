#pragma once
// Settles the competition mode of the online session when its game starts, from its clients:
// none or more than 4 clients, or fewer than two teams: no competition (0), and the player is told
// "#uiWrongPlayersForCompetition" (7100042); 3 clients, or more than two teams: every player for
// himself (3); two teams: 1 with two clients, else 2. A session without competition stays so.
namespace GameStates {

void CheckCompetitionPlayers();

}  // namespace GameStates
