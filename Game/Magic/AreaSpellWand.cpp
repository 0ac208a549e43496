/*
 * Gathers an area spell's targets around the aimed point whenever the aim restarts, then drops
 * those not valid for the casting kingdom.
 */
#include "Game/EntitySelect/EntitiesInArea.h"
#include "Game/Magic/Spell.h"
#include "Game/Magic/SpellTargets.h"
#include "Game/Magic/Wand.h"

namespace Game::Magic {

void AreaSpellWand::Aim() {
    if (RestartAim()) {
        SpellCastContext& context = Context();
        CollectEntitiesInArea(context.point, GetSpell().area, context.targets);
        if (context.kingdom.GetName() != eTag::ZERO) {
            const Spell& spell = GetSpell();
            std::erase_if(context.targets, [&](const xEntity::eEntity* entity) {
                return !IsValidTargetForKingdom(entity, context.kingdom, spell.target, spell.filter);
            });
        }
    }
    // Runs on every call, also when the aim did not restart and the earlier targets stand.
    UpdateCastability();
}

}  // namespace Game::Magic
