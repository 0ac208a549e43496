/*
 * Extends the engine's contact filter with the building pieces' memory of earlier overlaps, and
 * hooks itself in through the engine's create function.
 */
#include "Game/Buildings/ZQCollisionProcessor.h"

#include <new>

#include "Game/Buildings/BuildingPiece.h"
#include "engine/entity/Entity.h"

namespace Game {

bool ZQCollisionProcessor::IgnoreContact(xEntity::eEntity* a, xEntity::eEntity* b) {
    if (xEntity::eCollisionProcessor::IgnoreContact(a, b)) return true;
    const BuildingPiece* first = BuildingPiece::FromEntity(a);
    const BuildingPiece* second = BuildingPiece::FromEntity(b);
    // Both must be pieces; otherwise the engine's answer stands.
    if (!first || !second) return false;
    return first->Overlapped(b->Id()) || second->Overlapped(a->Id());
}

void ZQCollisionProcessor::Install() {
    // Only processors created after this assignment are of the game's class.
    xEntity::eCollisionProcessor::static_info.create = []() -> xScene::eExtender* {
        return new (std::nothrow) ZQCollisionProcessor;
    };
}

}  // namespace Game
