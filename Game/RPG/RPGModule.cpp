#include "Game/RPG/RPGModule.h"

#include "engine/entity/Entity.h"

namespace Game {

RPGModule* RPGModule::Find(const xEntity::eEntity* entity) { return xEntity::Extender<RPGModule>(entity); }

}  // namespace Game
