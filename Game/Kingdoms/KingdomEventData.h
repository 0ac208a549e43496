#pragma once
// The payload of the kingdom events that carry a copy of a kingdom's descriptor: a kingdom added
// (7000166), removed (7000167), loaded (7000169) or recoloured (7000170).
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/EventData.h"

namespace Game {

class KingdomEventData : public eEventData {
public:
    explicit KingdomEventData(const KingdomDescriptor& kingdom) : descriptor(kingdom) {}
    const char* ClassName() const override { return "class Game::KingdomEventData"; }

    KingdomDescriptor descriptor;
};

}  // namespace Game
