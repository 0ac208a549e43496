#pragma once
// The payload of the building events that carry the building extender (7000313: the building's
// entity is being removed; 7000317: its construction is complete).
#include "engine/core/EventData.h"

namespace Game {

class Building;

class BuildingEventData : public eEventData {
public:
    explicit BuildingEventData(Building* b) : building(b) {}
    const char* ClassName() const override { return "class Game::BuildingEventData"; }

    Building* building;
};

}  // namespace Game
