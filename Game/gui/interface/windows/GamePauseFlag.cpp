/*
 * Checks for multiplayer on reading as well as on setting, so a flag set before a session reads
 * false during it.
 */
#include "Game/gui/interface/windows/GamePauseFlag.h"

#include "engine/net/Multiplayer.h"

namespace Game::Ui {

namespace {
bool g_gamePaused = false;
}  // namespace

bool IsGamePaused() { return g_gamePaused && !Multiplayer::Initialized(); }

void SetGamePaused(bool paused) { g_gamePaused = paused && !Multiplayer::Initialized(); }

}  // namespace Game::Ui
