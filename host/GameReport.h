#pragma once
// What the host shows of a game being played (`tarvane --level NAME --minutes N`): a line a game
// minute about the current player's kingdom, and at the end a table per kingdom. Both read the
// running scene as it is, so they show whatever the world holds; without a scene they print
// nothing.
//
//   minute 1 (day 4): red gold 2350, buildings 5, heroes 3, monsters killed 0, flags 1; quests 1 active, 0 won, 0 lost
//
//   kingdom red (current player): gold 2350, flags 1, monsters killed 0
//     buildings: 5
//       castle                upgrade 1   x1
//       guild_warriors        upgrade 0   x1  building
//     heroes: 3
//       hero_warrior 7        level 2  health 120/150  purse 35.0  task PatrolTask
//     other units: 2 (peasant 2)
#include <cstdint>
#include <string>

namespace Host {

// One game minute: the game quanta of 16 ms that make it.
constexpr uint32_t kQuantaPerMinute = 60000 / 16;

// The line of the minute (1 for the first) about the current player's kingdom, or about the first
// kingdom when there is no current player.
std::string MinuteLine(int minute);
// The closing tables, one per kingdom in the kingdoms' order, each line ending in "\n".
std::string KingdomTables();

}  // namespace Host
