#pragma once
// The payload of event 7000349, a unit's death phase changed: the unit and its new phase.
#include "engine/core/EventData.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class DeathPhaseEventData : public eEventData {
public:
    DeathPhaseEventData(xEntity::eEntity* unit, int newPhase) : entity(unit), phase(newPhase) {}
    const char* ClassName() const override { return "class Game::DeathPhaseEventData"; }

    xEntity::eEntity* entity;
    int phase;
};

}  // namespace Game
