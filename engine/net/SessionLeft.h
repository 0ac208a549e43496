#pragma once
// Whether this process's peer has left the session of its game on purpose (Network::Leave: its
// program ends, on a signal or a failed wait): its game is over here, and a load still under way
// makes none of the session's players. Noted by the leave, cleared by the library's next Init.
namespace Game::Multiplayer {

bool SessionLeft();
void NoteSessionLeft(bool left);

}  // namespace Game::Multiplayer
