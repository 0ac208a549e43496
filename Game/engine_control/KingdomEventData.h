#pragma once
// An event payload holding a copy of a kingdom's descriptor (7200051, the advisor's end for the
// kingdom).
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/EventData.h"

namespace Game {

class KingdomEventData : public eEventData {
public:
    explicit KingdomEventData(KingdomDescriptor kingdom) : m_kingdom(std::move(kingdom)) {}
    const KingdomDescriptor& Kingdom() const { return m_kingdom; }
    const char* ClassName() const override { return "class Game::KingdomEventData"; }

private:
    KingdomDescriptor m_kingdom;
};

}  // namespace Game
