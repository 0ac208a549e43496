#pragma once
// A draw below n from the generator game code draws from (the synchronised one while the
// simulation runs): one step of it, its state shifted right by 8, modulo n; 0 without a draw for
// n = 0. Shuffles that every peer runs take their draws from here.
#include <cstdint>

#include "engine/core/Random.h"

namespace Game {

inline uint32_t RandomBelow(uint32_t n) { return xRnd::randomizer->Rand(n); }

}  // namespace Game
