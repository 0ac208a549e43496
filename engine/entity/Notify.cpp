/*
 * Passes a notification to the entity's own delivery and ignores null.
 */
#include "engine/entity/Notify.h"

#include "engine/entity/Entity.h"

namespace xEntity {

void eNotify::Send(eEntity* entity) {
    if (entity) entity->Deliver(*this);
}

}  // namespace xEntity
