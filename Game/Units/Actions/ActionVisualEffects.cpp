#include "Game/Units/Actions/ActionVisualEffects.h"

#include "Game/Units/Actions/ActionStaticData.h"
#include "Game/Weapon/Missile.h"

namespace Game::UnitActions {

std::vector<AnchoredEffect> CollectTriggers(const ActionStaticData& data, int event, xEntity::eEntity* owner,
                                            xEntity::eEntity* target, const std::vector<xEntity::eEntity*>& arrows) {
    std::vector<AnchoredEffect> effects;
    for (int anchor = 0; anchor < ActionEffectTrigger::ANCHORS; ++anchor) {
        const ActionEffectTrigger& trigger = data.triggers[static_cast<std::size_t>(anchor)];
        if (trigger.event != event || trigger.effect.str().empty()) continue;
        if (anchor == ActionEffectTrigger::ARROW) {
            for (xEntity::eEntity* arrow : arrows) effects.push_back({trigger.effect, arrow, trigger.bone});
            continue;
        }
        xEntity::eEntity* entity = anchor == ActionEffectTrigger::TARGET ? target : owner;
        effects.push_back({trigger.effect, entity, trigger.bone});
    }
    return effects;
}

void PlayTriggers(const std::vector<AnchoredEffect>& effects) {
    for (const AnchoredEffect& effect : effects) PlayEffectOnBone(effect.anchor, effect.effect, effect.bone);
}

}  // namespace Game::UnitActions
