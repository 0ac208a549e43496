#include "Game/EntityExtenders/EntityToString.h"

#include "engine/core/Format.h"
#include "engine/entity/Entity.h"

namespace Utility {

string EntityToString(const xEntity::eEntity* entity) {
    if (!entity) return "entity{name = 'NULL', id = 'NULL'}";
    return format("entity{name = '%1%', id = '%2%'}", xEntity::Name(entity), static_cast<unsigned>(entity->ActorId())).str();
}

}  // namespace Utility
