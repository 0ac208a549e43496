/*
 * Hangs entities on bones of other entities and takes them off again. The relation is kept twice:
 * the parent's linker holds an entry for the child, and the child holds its uplink, bone and type.
 * eLinking writes both sides and Unlink clears both, so a change to one side must be matched on
 * the other.
 */
#include "engine/entity/Linking.h"

#include <algorithm>

#include "engine/entity/Bone.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"

namespace xEntity {

eLinking::eLinking(eEntity* entity, xBone::eBone* bone, int uplinkType) {
    eEntity* parent = bone ? bone->Owner() : nullptr;
    if (!entity || !parent || parent == entity || entity->Deleted() || parent->Deleted() || entity->Raw() ||
        parent->Raw())
        return;
    // A parent may not hang below its own child.
    for (eEntity* up = parent; up; up = Uplink(up)) {
        if (up == entity) return;
    }
    // The old parent lets go first, so the entity does not sit in two linkers; that parent's
    // extenders get the detach before the new parent hears of the link.
    if (eEntity* old = Uplink(entity)) Linker(old)->Unlink(entity);
    if (!parent->m_linker) parent->m_linker = std::make_unique<eLinker>(parent);
    eLinker::eLink link;
    link.entity.Set(entity);
    link.bone = bone->Name();
    link.uplinkType = uplinkType;
    parent->m_linker->m_links.push_back(link);
    entity->m_uplink.Set(parent);
    entity->m_uplinkBone = bone;
    entity->m_uplinkType = uplinkType;
    entity->Storeable(false);
    m_done = true;
    // Sent last, when both sides are written, so handlers find the finished link.
    NC_Downlink notify(entity);
    notify.Send(parent);
}

std::vector<eEntity*> eLinker::Linked() const {
    std::vector<eEntity*> linked;
    for (const eLink& link : m_links) {
        if (eEntity* e = link.entity.Get()) linked.push_back(e);
    }
    return linked;
}

eEntity* eLinker::Find(const eTag& bone, const eTag& name) const {
    for (const eLink& link : m_links) {
        eEntity* e = link.entity.Get();
        if (e && link.bone == bone && Name(e) == name.str()) return e;
    }
    return nullptr;
}

bool eLinker::Unlink(eEntity* entity, bool deleteIt) {
    if (!entity) return false;
    auto it = std::find_if(m_links.begin(), m_links.end(), [&](const eLink& l) { return l.entity.Get() == entity; });
    if (it == m_links.end()) return false;
    m_links.erase(it);
    entity->m_uplink.Unlink();
    entity->m_uplinkBone = nullptr;
    entity->m_uplinkType = 0;
    // Both sides are cleared before handlers run, and deletion waits until after them, so they
    // receive an entity that this call has not yet deleted.
    NC_DownlinkDetach notify(entity);
    notify.Send(m_owner);
    if (deleteIt) Delete(entity);
    return true;
}

eLinker* Linker(const eEntity* entity) { return entity ? entity->m_linker.get() : nullptr; }

bool Linked(const eEntity* entity) { return Uplink(entity) != nullptr; }

eEntity* Uplink(const eEntity* entity) { return entity ? entity->m_uplink.Get() : nullptr; }

xBone::eBone* UplinkBone(const eEntity* entity) {
    // The bone is a plain pointer, so it is handed out only while the soft uplink still finds the
    // parent.
    return entity && entity->m_uplink.Get() ? entity->m_uplinkBone : nullptr;
}

eEntity* GetSuitableLinked(const eEntity* entity) { return Uplink(entity); }

}  // namespace xEntity
