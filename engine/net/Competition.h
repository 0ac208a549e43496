#pragma once
// The competition mode of the session this peer plays: the online game settles it from its
// clients when play starts (the library keeps it on the session card, one for all its peers).
namespace Game::Multiplayer {

// 0 none, 1 two players in two teams, 2 four players in two teams, 3 every player for himself.
// False outside a session or for another value; the call is recorded.
bool SetCurrentSessionCompetitionMode(int mode);

}  // namespace Game::Multiplayer
