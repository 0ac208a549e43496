#include "Game/Flags/OrderFlag.h"

#include "Game/EntityExtenders/ExtenderLookup.h"

namespace Game::Flags {

OrderFlag* FindOrderFlag(const xEntity::eEntity* entity) { return FindExtender<OrderFlag>(entity); }

}  // namespace Game::Flags
