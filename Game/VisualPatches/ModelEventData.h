#pragma once
// The payload of events 7000533 and 7000534, sent before and after an entity receives another
// model: the entity and the model's definition id. The entity pointer lives for the delivery only.
#include "engine/core/EventData.h"
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class ModelEventData : public eEventData {
public:
    ModelEventData(xEntity::eEntity* e, xEntity::xRaw::eId m) : entity(e), model(std::move(m)) {}
    const char* ClassName() const override { return "class Game::ModelEventData"; }

    xEntity::eEntity* entity;
    xEntity::xRaw::eId model;
};

}  // namespace Game
