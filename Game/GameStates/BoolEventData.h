#pragma once
// An event payload holding one flag: the load dialog request (7000094) from the in-game menu
// carries whether the strategic map is open.
#include "engine/core/EventData.h"

namespace Game {

class BoolEventData : public eEventData {
public:
    explicit BoolEventData(bool value) : m_value(value) {}

    bool Value() const { return m_value; }

    const char* ClassName() const override { return "class Game::BoolEventData"; }

private:
    bool m_value;
};

}  // namespace Game
