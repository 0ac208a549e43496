/*
 * Stores an entity in a value as its object id, not as a pointer, so GetEntity looks the entity up
 * again on each call.
 */
#include "engine/entity/EntityValue.h"

#include <cstdint>

#include "engine/dda/Type.h"
#include "engine/dda/Value.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"

namespace xEntity {

const xDda::eType* EntityValueType() {
    // GetEntity compares type records by address, so this single static object is what marks a
    // value as an entity.
    static const xDda::eType type("entity", xDda::eTypeKind::Unsigned, sizeof(uint32_t));
    return &type;
}

void Set(xDda::eValue& value, const eEntity* entity) {
    if (!entity) {
        value.Clear();
        return;
    }
    const uint32_t id = entity->ActorId();
    value.Pack(&id, EntityValueType(), sizeof id);
}

eEntity* GetEntity(const xDda::eValue& value) {
    if (value.Type() != EntityValueType()) return nullptr;
    uint32_t id = 0;
    if (!value.Unpack(&id, EntityValueType(), sizeof id)) return nullptr;
    return Find(eEntityObjectId(static_cast<unsigned short>(id)));
}

}  // namespace xEntity
