#pragma once
// Event 7000403: an invention was made: its name, the building that made it (its extender, may be
// null) and that building's kingdom.
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/EventData.h"
#include "engine/core/String.h"

namespace Game {

class Building;

class InventionEventData : public eEventData {
public:
    static constexpr int EV_INVENTED = 7000403;

    InventionEventData(string name, Building* b, const KingdomDescriptor& k) : invention(std::move(name)), building(b), kingdom(k) {}
    const char* ClassName() const override { return "class Game::InventionEventData"; }

    string invention;
    Building* building;
    KingdomDescriptor kingdom;
};

}  // namespace Game
