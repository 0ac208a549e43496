/*
 * Filters a unit's ask down to the current player's kingdom and hands it to the ask manager; a
 * failed check drops the ask silently, so callers need not test the unit's kingdom first.
 */
#include "Game/Sound/UnitVoice.h"

#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/Sound/AskManager.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/entity/Entity.h"

namespace Game::Sound {

void NotifyPlayerUnitVoice(xEntity::eEntity* unit, const eTag& ask) {
    if (!unit || unit->Raw()) return;
    const PlayerManager* players = PlayerManager::Get();
    if (!players || !players->HasCurrentPlayer()) return;
    if (GetEntityKingdom(unit).GetName() != GetCurrentPlayerKingdom().GetName()) return;
    if (AskManager* asks = AskManager::Get()) asks->Ask(unit, ask);
}

}  // namespace Game::Sound
