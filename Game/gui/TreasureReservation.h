#pragma once
// The interface's name for the price a paying player command reserves against a kingdom's
// spendable money: the trade core's reservation record.
#include "Game/EntityTrading/CostRecord.h"

namespace Game::Ui {

using TreasureReservation = Trading::CostRecord;

}  // namespace Game::Ui
