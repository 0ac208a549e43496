#pragma once
// The payload of the building events that carry the building extender (7000313: the building's
// entity is being removed; 7000317: its construction is complete; 7000307 and 7000308: its spawn
// handling starts and ends).
#include "engine/core/EventData.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Building;

class BuildingEventData : public eEventData {
public:
    explicit BuildingEventData(Building* b) : building(b) {}
    const char* ClassName() const override { return "class Game::BuildingEventData"; }

    Building* building;
};

// Event 7000329: a member of a building was deleted; its owner building (from its unit extender)
// and the unit. The pointers live for the delivery only.
class MemberDeletedEventData : public eEventData {
public:
    MemberDeletedEventData(xEntity::eEntity* b, xEntity::eEntity* u) : building(b), unit(u) {}
    const char* ClassName() const override { return "class Game::MemberDeletedEventData"; }

    xEntity::eEntity* building;
    xEntity::eEntity* unit;
};

}  // namespace Game
