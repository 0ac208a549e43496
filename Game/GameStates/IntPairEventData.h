#pragma once
// An event payload of two 32-bit integers (20021, the editor's game view: 0 and -1).
#include <cstdint>

#include "engine/core/EventData.h"

namespace Game {

class IntPairEventData : public eEventData {
public:
    IntPairEventData(int32_t firstValue, int32_t secondValue) : first(firstValue), second(secondValue) {}
    const char* ClassName() const override { return "class Game::IntPairEventData"; }
    int32_t first;
    int32_t second;
};

}  // namespace Game
