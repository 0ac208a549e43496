#pragma once
// The tunables of trade prices, each read at every price:
//     zqBuildingCostChangeCoefficient  1.0  a building's price grows by price / coefficient for
//                                           every building of its type the kingdom owns (so it
//                                           doubles per building at 1.0); a value that is not a
//                                           number above 0 is refused with a console error and the
//                                           value in force kept
//     zqUpgradeCostCoefficient_1       0.5  a unit upgrade costs the target's recruiting price
//     zqUpgradeCostCoefficient_2       0.5  times c1 times ((level - 1) x c2 + 1); a value below 0
//                                           or no number is refused likewise
// All three decide what the peers pay: refused in a multiplayer game.
#include "engine/core/SetVariable.h"

namespace Game::Trading {

xSet::eFloat& BuildingCostChangeCoefficient();
xSet::eFloat& UpgradeCostCoefficient1();
xSet::eFloat& UpgradeCostCoefficient2();

// Registers the three tunables with their guards (once, however often it is called).
void RegisterTradingTunables();

}  // namespace Game::Trading
