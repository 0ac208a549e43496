#pragma once
namespace Game {

// The players' registrations: the scene extender "player_manager" and the console commands
// zqCreatePlayer, zqSetCurrentPlayer and zqGetCurrentPlayer.
void RegisterPlayerManagement();

}  // namespace Game
