#pragma once
// The payload of the events that announce a change of an entity's value: 7000335 (health) and
// 7000334 (mana): the entity and the change asked for (before the value was held in its bounds,
// so healing a unit at full health by 10 announces +10).
#include "engine/core/EventData.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class ValueChangedEventData : public eEventData {
public:
    ValueChangedEventData(xEntity::eEntity* owner, float delta) : entity(owner), change(delta) {}
    const char* ClassName() const override { return "class Game::ValueChangedEventData"; }

    xEntity::eEntity* entity;
    float change;
};

}  // namespace Game
