/*
 * Asks each valid visual id for its entity and drops the result; spells without one are skipped.
 */
#include "Game/Magic/GamePreloadAction_MagicFXs.h"

#include "Game/Magic/Spells.h"
#include "engine/entity/RawId.h"

namespace Game::Magic {

void GamePreloadAction_MagicFXs::Do() {
    for (const Spell& spell : GetSpells())
        if (spell.playerSpellVisual.Valid()) spell.playerSpellVisual.Entity();
}

}  // namespace Game::Magic
