#include "Game/AI/Chassis/Mover.h"

#include "engine/entity/Entity.h"

namespace Game::AI {

eIMover* FindMover(const xEntity::eEntity* entity) { return xEntity::Extender<eIMover>(entity); }

void EnableMover(const xEntity::eEntity* entity) {
    if (eIMover* mover = FindMover(entity)) mover->SetEnabled(true);
}

void DisableMover(const xEntity::eEntity* entity) {
    if (eIMover* mover = FindMover(entity)) mover->SetEnabled(false);
}

}  // namespace Game::AI
