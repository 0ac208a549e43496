#pragma once
// The entity checker of the editors' choice lists that accepts the entities carrying an extender
// of class T (a building type's prototype for the type lists, a scene entity for the others).
//
//     static const Utility::EntityExtenderChecker<Game::SpawnerExtender> spawners;
//     selector.checkers.push_back(&spawners);
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Utility/EntitySelectors.h"

namespace Utility {

template <class T>
class EntityExtenderChecker : public EntityChecker {
public:
    bool Check(const EntityLink& entity) const override { return entity.Get() && Game::FindExtender<T>(entity.Get()); }
};

}  // namespace Utility
