#include "Game/AI/Chassis/Mover.h"

#include "engine/core/Random.h"
#include "engine/entity/Entity.h"

namespace Game::AI {

eIMover* FindMover(const xEntity::eEntity* entity) { return xEntity::Extender<eIMover>(entity); }

void EnableMover(const xEntity::eEntity* entity) {
    if (eIMover* mover = FindMover(entity)) mover->SetEnabled(true);
}

void DisableMover(const xEntity::eEntity* entity) {
    if (eIMover* mover = FindMover(entity)) mover->SetEnabled(false);
}

void eIMover::PlaceEntity(xEntity::eEntity* entity, const Vec3& target, const Vec3& reference) {
    if (!entity || !FindMover(entity)) return;
    Vec3 direction(target.x - reference.x, target.y - reference.y, 0.0f);
    if (direction.Length() <= 0.01f) {
        const float first = xRnd::randomizer->Fraction();
        const float second = xRnd::randomizer->Fraction();
        direction = Vec3(second - 0.5f, first - 0.5f, 0.0f);
    }
    entity->SetPlacement(&target, &direction);
}

}  // namespace Game::AI
