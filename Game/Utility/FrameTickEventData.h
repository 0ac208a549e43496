#pragma once
// The payload of the frame tick 7000063: the frame's step in seconds.
#include "engine/core/EventData.h"

namespace Game {

class FrameTickEventData : public eEventData {
public:
    explicit FrameTickEventData(float step) : seconds(step) {}
    const char* ClassName() const override { return "class Game::FrameTickEventData"; }

    float seconds;
};

}  // namespace Game
