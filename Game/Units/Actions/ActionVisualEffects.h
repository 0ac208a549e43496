#pragma once
// The visual effects of a unit action: each of its four effect entries (Self, Weapon, Target,
// Arrow) may carry one effect for one moment of the action (its start, its hit, the throw).
// Collected as spawn requests on their target entities, they are spawned at once or handed to the
// missiles, which spawn them when they strike.
//
//     Game::UnitActions::SpawnActionEffects(ActionEffectTrigger::ON_START, unit, target, data, {});
//
// A Weapon entry on the bone "root" is spawned on the actor's "p_weapon"; an empty bone is the
// target's root bone. Null targets add no request, so an Arrow entry without missiles adds none.
#include <string>
#include <vector>

#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game::UnitActions {

struct ActionStaticData;

struct EffectSpawnRequest {
    std::string effect;
    eSoftLink<xEntity::eEntity> target;
    std::string bone;
};
using EffectSpawnList = std::vector<EffectSpawnRequest>;

// Empties `out`, then appends the requests of the entries of that event (ActionEffectTrigger::Event)
// in entry order; the Arrow entry's in the order of `entities`.
void CollectActionEffects(int event, xEntity::eEntity* actor, xEntity::eEntity* target, const ActionStaticData& data,
                          const std::vector<xEntity::eEntity*>& entities, EffectSpawnList& out);
void SpawnActionEffects(int event, xEntity::eEntity* actor, xEntity::eEntity* target, const ActionStaticData& data,
                        const std::vector<xEntity::eEntity*>& entities);
// Spawns each request's effect on its target's bone (targets gone in between are passed over).
void SpawnEffectRequests(const EffectSpawnList& requests);

}  // namespace Game::UnitActions
