/*
 * Spawns, hangs, unhooks and deletes entities, and copies an extender between them. Spawning finds
 * the bone first, then configures a spawn object, creates the entity and links it to the bone. The
 * removal functions gather the entities on a bone through LinkedOnBone and work on that copy.
 * Deleting always pairs the engine's Delete with a way to Destroy, and unlinking goes through the
 * linker of the parent.
 */
#include "Game/EntityExtenders/EntityUtilities.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Linking.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Spawn.h"
#include "engine/geometry/Vec3.h"

namespace Game {

namespace {

// Engine state bits of a deferred spawn.
constexpr uint32_t STATE_SPAWN_DEFERRED = 0x40000;
// SpawnEntityOnBone clears this bit in the same step that sets the deferred one.
constexpr uint32_t STATE_SPAWN_PENDING = 0x20000;
// The scene manager type of entities spawned on bones.
constexpr int MANAGER_OVERRIDE = 3;

// The entities hung on a bone of that name below the entity, in link order.
std::vector<xEntity::eEntity*> LinkedOnBone(const xEntity::eEntity* entity, const eTag& bone) {
    // The result is a separate vector because callers unlink while they walk it, which changes the
    // linker's own links.
    std::vector<xEntity::eEntity*> found;
    const xEntity::eLinker* linker = xEntity::Linker(entity);
    if (!linker) return found;
    for (const xEntity::eLinker::eLink& link : linker->Links())
        if (link.entity.Get() && link.bone == bone) found.push_back(link.entity.Get());
    return found;
}

// The entity leaves its parent before it is deleted. Without deleteIt it lives on unlinked, and
// destroy has no effect.
void Unlink(xEntity::eEntity* entity, bool deleteIt, bool destroy) {
    UnlinkEntity(entity);
    if (!deleteIt) return;
    xEntity::Delete(entity, xEntity::DM_DEFAULT);
    if (destroy) entity->Destroy();
}

}  // namespace

void DeleteEntity(xEntity::eEntity* entity) {
    if (!entity) return;
    xRnd::eUseGenerator local(xRnd::std);
    // The engine's deletion also takes the entity out of the scene's lists (their slots stay
    // empty until the end of the quant), so nothing else is left pointing at it.
    xEntity::Delete(entity, xEntity::DM_DEFAULT);
    // The local generator object lives to the end of the function, so it covers this call as well
    // as Delete.
    entity->Destroy();
}

xEntity::eEntity* SpawnEntityOnBone(xEntity::eEntity* owner, const eTag& bone, const xEntity::xRaw::eId& type,
                                    int uplinkType, bool managerOverride, bool deferred, bool local) {
    if (!owner || !owner->RootBone()) return nullptr;
    // The bone is looked up before anything is spawned, so a missing bone leaves no stray entity
    // behind.
    xBone::eBone* place = xBone::eBone::Find(owner->RootBone(), bone);
    if (!place) return nullptr;
    xEntity::eSpawn spawn(type);
    spawn.Manager(managerOverride ? MANAGER_OVERRIDE : owner->Manager()).Position(place->WorldPosition());
    if (owner->World()) spawn.World(owner->World());
    if (deferred) spawn.DisableSpawn();
    if (local) spawn.Local();
    // Converting the spawn object to a pointer yields the entity, so every setting has to be made
    // above this line.
    xEntity::eEntity* spawned = spawn;
    if (!spawned) return nullptr;
    spawned->Storeable(false);
    if (deferred) {
        // Both bits change before Spawn is called: a state of 0x20001 becomes 0x40001, and the
        // other bits stay as they were.
        spawned->State((spawned->State() | STATE_SPAWN_DEFERRED) & ~STATE_SPAWN_PENDING);
        spawned->Spawn();
    }
    xEntity::eLinking(spawned, place, uplinkType);
    return spawned;
}

xEntity::eEntity* SpawnLinkedOnBone(xEntity::eEntity* owner, const eTag& bone, const xEntity::xRaw::eId& type,
                                    bool managerOverride, bool deferred) {
    return SpawnEntityOnBone(owner, bone, type, xEntity::UT_BONE, managerOverride, deferred);
}

void UnlinkEntity(xEntity::eEntity* entity) {
    xEntity::eEntity* parent = xEntity::Uplink(entity);
    // The link is held by the parent's linker, not by the entity, hence the way through the
    // uplink.
    if (xEntity::eLinker* linker = xEntity::Linker(parent)) linker->Unlink(entity);
}

bool HasLinkedEntity(const xEntity::eEntity* entity, const eTag& bone, const xEntity::xRaw::eId& type) {
    for (const xEntity::eEntity* linked : LinkedOnBone(entity, bone))
        if (linked->RawId() == type) return true;
    return false;
}

void UnlinkLinkedEntities(xEntity::eEntity* entity, const eTag& bone, bool deleteThem, bool destroy) {
    for (xEntity::eEntity* linked : LinkedOnBone(entity, bone)) Unlink(linked, deleteThem, destroy);
}

void UnlinkLinkedEntitiesByName(xEntity::eEntity* entity, const eTag& bone, std::string_view name, bool deleteThem,
                                bool destroy) {
    for (xEntity::eEntity* linked : LinkedOnBone(entity, bone)) {
        if (xEntity::Name(linked) != name) continue;
        if (deleteThem) {
            const Vec3 parking(0.0f, 0.0f, 500.0f);
            // The entity comes off the bone before it is moved. The Unlink call below then finds
            // no uplink and goes on to the deletion.
            UnlinkEntity(linked);
            linked->SetPlacement(&parking, nullptr);
        }
        Unlink(linked, deleteThem, destroy);
    }
}

void CopyExtenderState(xEntity::eEntity* target, xEntity::eEntity* source, std::string_view extenderName) {
    if (!target || !source) return;
    // The source is checked before the target is touched, so the target keeps its own extender
    // when there is nothing to copy.
    xEntity::eExtender* original = source->Extenders().Find(extenderName);
    if (!original) return;
    // The old extender goes before the new one of that name is made. If the creation then fails,
    // the target is left without one.
    if (xEntity::eExtender* old = target->Extenders().Find(extenderName)) target->ExtenderDelete(old);
    xEntity::eExtender* copy = target->ExtenderCreate(extenderName);
    if (!copy) return;
    // The source's live extender stands in for the prototype, so what is copied is whatever its
    // class takes over in MakeInstance.
    copy->MakeInstance(original, 0);
    // The copy alone sets itself up again with what it now holds.
    xEntity::NC_AfterAttach afterAttach;
    copy->OnNotify(afterAttach);
}

}  // namespace Game
