/*
 * Keeps one flag for the whole process, false until a leave is noted.
 */
#include "engine/net/SessionLeft.h"

namespace Game::Multiplayer {

namespace {
bool g_left = false;
}  // namespace

bool SessionLeft() { return g_left; }

void NoteSessionLeft(bool left) { g_left = left; }

}  // namespace Game::Multiplayer
