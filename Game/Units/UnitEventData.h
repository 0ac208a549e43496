#pragma once
// The payload of the unit events: 7000344 (a unit appeared: the entity) and 7000346 (a unit is
// gone: the entity and a flag, set when the unit's entity is being removed or the unit died).
#include "engine/core/EventData.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class UnitEventData : public eEventData {
public:
    explicit UnitEventData(xEntity::eEntity* unit, bool flagSet = false) : entity(unit), flag(flagSet) {}
    const char* ClassName() const override { return "class Game::UnitEventData"; }

    xEntity::eEntity* entity;
    bool flag;
};

}  // namespace Game
