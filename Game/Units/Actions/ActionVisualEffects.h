#pragma once
// The visual effects of a unit action: each of its four anchors (the caster, the caster's weapon,
// the target, every missile thrown) may carry one effect for one moment of the action (its start,
// its hit, the throw). Collected with their anchor entities, they are played at once or handed to
// the missiles, which play them when they strike.
#include <vector>

#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::UnitActions {

struct ActionStaticData;

struct AnchoredEffect {
    eTag effect;
    xEntity::eEntity* anchor = nullptr;
    eTag bone;
};

// The effects of the action for that event (ActionEffectTrigger::Event), with their anchors.
std::vector<AnchoredEffect> CollectTriggers(const ActionStaticData& data, int event, xEntity::eEntity* owner,
                                            xEntity::eEntity* target, const std::vector<xEntity::eEntity*>& arrows);
void PlayTriggers(const std::vector<AnchoredEffect>& effects);

}  // namespace Game::UnitActions
