#pragma once
// The game's pause flag: on while the main game window shows its pause panel, never in a
// multiplayer game. The application reads it to stop drawing an inactive, paused game.
namespace Game::Ui {

bool IsGamePaused();
// Forced off while the multiplayer library is initialised.
void SetGamePaused(bool paused);

}  // namespace Game::Ui
