/*
 * Turns the effect triggers of an action into requests, each naming an effect, an entity and a
 * bone, and plays them. Collecting and playing are separate so that a caller can keep the requests
 * and hand them on, while SpawnActionEffects does both at once.
 */
#include "Game/Units/Actions/ActionVisualEffects.h"

#include "Game/Units/Actions/ActionStaticData.h"
#include "Game/Units/WeaponTags.h"
#include "Game/Weapon/Missile.h"

namespace Game::UnitActions {

void CollectActionEffects(int event, xEntity::eEntity* actor, xEntity::eEntity* target, const ActionStaticData& data,
                          const std::vector<xEntity::eEntity*>& entities, EffectSpawnList& out) {
    // The list is emptied first, so requests from an earlier call do not mix in.
    out.clear();
    out.reserve(10);
    static const eTag ROOT("root");
    for (int entry = 0; entry < ActionEffectTrigger::ANCHORS; ++entry) {
        const ActionEffectTrigger& trigger = data.triggers[static_cast<std::size_t>(entry)];
        if (trigger.event != event) continue;
        std::string bone = trigger.bone.str();
        std::vector<xEntity::eEntity*> targets;
        switch (entry) {
            case ActionEffectTrigger::SELF: targets = {actor}; break;
            case ActionEffectTrigger::WEAPON:
                targets = {actor};
                // "root" on the weapon anchor stands for the weapon point; any other bone name is
                // used as given.
                if (trigger.bone == ROOT) bone = WeaponPointTag().str();
                break;
            case ActionEffectTrigger::TARGET: targets = {target}; break;
            default: targets = entities; break;
        }
        // A null actor, target or entity yields no request, so an action without a target simply
        // loses its TARGET effects.
        for (xEntity::eEntity* each : targets)
            if (each) out.push_back({trigger.effect.str(), eSoftLink<xEntity::eEntity>(each), bone});
    }
}

void SpawnActionEffects(int event, xEntity::eEntity* actor, xEntity::eEntity* target, const ActionStaticData& data,
                        const std::vector<xEntity::eEntity*>& entities) {
    EffectSpawnList requests;
    CollectActionEffects(event, actor, target, data, entities, requests);
    SpawnEffectRequests(requests);
}

void SpawnEffectRequests(const EffectSpawnList& requests) {
    // The link is resolved only now, so an entity that went away after collecting is skipped.
    for (const EffectSpawnRequest& request : requests)
        if (xEntity::eEntity* on = request.target.Get()) PlayEffectOnBone(on, eTag(request.effect), eTag(request.bone));
}

}  // namespace Game::UnitActions
