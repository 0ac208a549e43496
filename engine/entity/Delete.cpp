/*
 * Marks an entity deleted, then detaches it in steps that handlers and listeners can observe, and
 * leaves the freeing to its world. The mark comes first, so a Delete called again from a handler
 * returns at once.
 */
#include "engine/entity/Delete.h"

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Linking.h"
#include "engine/entity/Notify.h"
#include "engine/entity/World.h"

namespace xEntity {

void Delete(eEntity* entity, int) {
    if (!entity || entity->m_raw || entity->m_deleted) return;
    std::optional<xRnd::eUseGenerator> localDraws;
    if (entity->m_local) localDraws.emplace(xRnd::std);
    entity->m_deleted = true;

    NC_Destroy destroy;
    entity->Deliver(destroy);

    // Off the bone it hangs on (the parent hears of it), and everything hanging on it comes off.
    if (eEntity* parent = entity->m_uplink.Get()) {
        if (eLinker* linker = parent->m_linker.get()) linker->Unlink(entity);
    }
    if (eLinker* linker = entity->m_linker.get()) {
        // The loop clears the children's side only; the list is emptied after it, so its size
        // holds while it is walked.
        for (eLinker::eLink& link : linker->m_links) {
            if (eEntity* child = link.entity.Get()) {
                child->m_uplink.Unlink();
                child->m_uplinkBone = nullptr;
                child->m_uplinkType = 0;
            }
        }
        linker->m_links.clear();
    }

    // Sent before ClearLinks, while soft links to the entity still answer.
    eEvent(EVENT_ENTITY_REMOVED, new eEntityEventData(entity)).Send();

    entity->ClearLinks();
    if (entity->m_world) entity->m_world->MarkDeleted(entity);
}

}  // namespace xEntity
