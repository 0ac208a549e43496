#pragma once
// How reports and console lines name an entity: "entity{name = 'hero_warrior', id = '12'}" with the
// definition's name and the 16-bit id in decimal; "entity{name = 'NULL', id = 'NULL'}" for none.
#include "engine/core/String.h"

namespace xEntity {
class eEntity;
}

namespace Utility {

string EntityToString(const xEntity::eEntity* entity);

}  // namespace Utility
