#pragma once
// Operations on engine entities that many subsystems share: deleting an entity without touching
// the generator the multiplayer peers keep in step, spawning an entity on a named bone of another,
// finding and removing the entities hung on a bone, and copying one extender's state to another
// entity.
//
//     xEntity::eEntity* fx = Game::SpawnLinkedOnBone(hero, eTag("head_fx_point"),
//                                                    xEntity::xRaw::eId("hero_levelup"), true, false);
//     Game::DeleteEntity(marker);
#include <string_view>

#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// Deletes the entity (nothing for null, a raw entity or one already deleted). Whatever the
// deletion draws (the extenders' handlers of the removal) comes from the local generator
// xRnd::std, so the synchronised generator and its draw counter stay as they were. The entity is
// gone at once for lookups, the scene's lists and soft links, and freed at the end of the quant.
void DeleteEntity(xEntity::eEntity* entity);

// Spawns an entity of `type` at the bone of `owner` named `bone` and hangs it there with the
// uplink type. The scene manager type is 3 with `managerOverride`, else the owner's; the new
// entity is never saved (its Storeable flag is cleared). With `deferred` it is made with the
// engine's spawning held back and then spawned explicitly, once. Null when the owner is null, has
// no skeleton, lacks the bone, or the type spawns nothing. With `local` the entity is seen by this
// peer only (xEntity::eSpawn::Local).
xEntity::eEntity* SpawnEntityOnBone(xEntity::eEntity* owner, const eTag& bone, const xEntity::xRaw::eId& type,
                                    int uplinkType, bool managerOverride, bool deferred, bool local = false);
// SpawnEntityOnBone with the uplink type of effects on bones (4).
xEntity::eEntity* SpawnLinkedOnBone(xEntity::eEntity* owner, const eTag& bone, const xEntity::xRaw::eId& type,
                                    bool managerOverride, bool deferred);
// The name the units' effects (drinking, casting, coins) use.
inline xEntity::eEntity* SpawnEntityOnBoneLinked(xEntity::eEntity* owner, const eTag& bone, const xEntity::xRaw::eId& type,
                                                 bool managerOverride, bool deferred) {
    return SpawnLinkedOnBone(owner, bone, type, managerOverride, deferred);
}

// Takes the entity off the bone it hangs on (nothing when it hangs on none).
void UnlinkEntity(xEntity::eEntity* entity);
// Whether an entity of that type hangs on a bone named `bone` below the entity.
bool HasLinkedEntity(const xEntity::eEntity* entity, const eTag& bone, const xEntity::xRaw::eId& type);
// Takes every entity hung on a bone named `bone` below the entity off it; with `deleteThem` each
// is deleted too (`destroy` asks the engine to destroy it as well, which deletion already does).
void UnlinkLinkedEntities(xEntity::eEntity* entity, const eTag& bone, bool deleteThem, bool destroy);
// The same for those of the given name only; with `deleteThem` each is first parked at
// (0, 0, 500), then deleted.
void UnlinkLinkedEntitiesByName(xEntity::eEntity* entity, const eTag& bone, std::string_view name, bool deleteThem,
                                bool destroy);

// Gives the target a copy of the source's extender of that registered name: the target's own one
// (if any) goes, a new one is made by name, made an instance of the source's (MakeInstance with
// flags 0) and told the after-attach notification. Nothing when either entity is null or the
// source has no extender of that name.
void CopyExtenderState(xEntity::eEntity* target, xEntity::eEntity* source, std::string_view extenderName);

}  // namespace Game
