#pragma once
// The caption of the multiplayer flags counter: the count of flags placed, coloured from green
// (none placed) to red (the limit reached); above the limit the colour saturates to yellow.
//   FlagsCounterText(0, 20) == "<0xff00ff00>0</>", FlagsCounterText(20, 20) == "<0xffff0000>20</>"
#include <cstdint>
#include <string>

namespace Game::Ui {

// Each byte of the colour (alpha in the high byte) times the factor, truncated toward zero; a
// result outside 0..255 (negative, too large, not a number) is 255.
uint32_t ScaleColor(uint32_t color, float factor);
// The colour of `placed` flags of `limit`.
uint32_t FlagsCounterColor(int placed, int limit);
std::string FlagsCounterText(int placed, int limit);

}  // namespace Game::Ui
