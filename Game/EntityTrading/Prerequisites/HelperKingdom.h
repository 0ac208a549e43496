#pragma once
// The kingdom a helper's test is made for: the entity's fatherland; false when the entity has no
// nationality or no fatherland.
#include "Game/Kingdoms/KingdomDescriptor.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

bool EntityKingdom(const xEntity::eEntity* entity, KingdomDescriptor& kingdom);

}  // namespace Game::Trading
