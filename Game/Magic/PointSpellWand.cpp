/*
 * Aims a spell at the single entity under the mouse. Once RestartAim succeeds, the picked entity
 * is tested against the spell's target kind and class filter and, if it passes, added to the cast
 * context. UpdateCastability then runs with or without a target, except for a fogged point.
 */
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/EntitySelect/MagnetCursor.h"
#include "Game/Magic/Spell.h"
#include "Game/Magic/SpellTargets.h"
#include "Game/Magic/Wand.h"
#include "engine/entity/Entity.h"
#include "engine/scene/Fog.h"

namespace Game::Magic {

void PointSpellWand::Aim() {
    if (RestartAim()) {
        SpellCastContext& context = Context();
        // Under the fog nothing is known of the point: the cursor keeps what it showed.
        if (const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get(); fog && fog->IsPointFogged(context.point)) return;
        if (GameEntitySelectionControl* selection = GameEntitySelectionControl::Current()) {
            const EntitySelect::SelectionItem picked = selection->PickAtCursor(EntitySelect::MouseBox(), false);
            xEntity::eEntity* entity = picked.Entity();
            const Spell& spell = GetSpell();
            if (entity && IsValidTargetForKingdom(entity, context.kingdom, spell.target, spell.filter)) {
                // The point moves to the entity's own position, so that the context's point and
                // target agree.
                context.point = entity->Position();
                context.AddTarget(entity);
            }
        }
    }
    UpdateCastability();
}

}  // namespace Game::Magic
