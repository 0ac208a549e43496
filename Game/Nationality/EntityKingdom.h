#pragma once
// The kingdom an entity belongs to, as the interface asks it.
#include "Game/Kingdoms/KingdomDescriptor.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// The descriptor held by the entity's nationality. A null entity gives a static empty descriptor
// quietly; an entity without nationality writes "Entity with name <name> and id == <id> with out
// nationality " to the console and gives the same empty descriptor.
const KingdomDescriptor& GetEntityKingdom(const xEntity::eEntity* entity);

}  // namespace Game
