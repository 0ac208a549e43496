#pragma once
// Tunables that the simulation reads (a quant, a decision) must be the same on every peer: in a
// multiplayer game a change of one is refused with a console error and the value in force is put
// back. Outside a multiplayer game they change freely.
//
//     Game::RefuseChangesInMultiplayer(xSet::RegisterFloat("zqLongDay", 20.0f));
namespace xSet {
class eAbstract;
}

namespace Game {

// Watches the variable (once, whatever the number of calls).
void RefuseChangesInMultiplayer(xSet::eAbstract& variable);

}  // namespace Game
