#pragma once
// A test of an entity's raw type: an invalid (empty) raw id lets every entity pass, a valid one
// only the entities of that type.
//
//     const Game::RawIdFilter ofType(xEntity::xRaw::eId("hero_warrior"));
//     if (ofType(unit)) ...
#include <utility>

#include "engine/entity/Entity.h"
#include "engine/entity/RawId.h"

namespace Game {

class RawIdFilter {
public:
    explicit RawIdFilter(xEntity::xRaw::eId id) : m_id(std::move(id)) {}
    bool operator()(const xEntity::eEntity* entity) const { return !m_id.Valid() || (entity && entity->RawId() == m_id); }

private:
    xEntity::xRaw::eId m_id;
};

}  // namespace Game
