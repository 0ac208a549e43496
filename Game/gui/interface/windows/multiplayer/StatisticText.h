#pragma once
// A statistic record as the windows show it: "0" when there is no record, the decimal integer for
// the integer types (0 a byte, 1 a 16-bit, 2 and 6 a 32-bit, 9 a long integer), "%.8f" for a float
// (3), the text for a text (4), and the empty text for any other type. Records come from the
// online service through the library: a float that is not finite or a text that is not a sane
// short text shows as the empty text.
#include <string>
#include <vector>

#include "engine/net/Replies.h"

namespace Game::Ui {

using StatRecords = std::vector<Game::Multiplayer::StatRecord>;

std::string StatValueText(const Game::Multiplayer::StatRecord* record);
// The first record whose key equals the name, or null.
const Game::Multiplayer::StatRecord* FindStat(const StatRecords& records, const std::string& key);
std::string StatValueText(const StatRecords& records, const std::string& key);

}  // namespace Game::Ui
