#include "Game/Sound/UnitVoice.h"

#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/gui/EntityKingdom.h"
#include "engine/entity/Entity.h"

namespace Game::Sound {

namespace {

UnitVoiceHandler g_handler = nullptr;

}  // namespace

void NotifyPlayerUnitVoice(xEntity::eEntity* unit, const eTag& ask) {
    if (!unit || unit->Raw()) return;
    const PlayerManager* players = PlayerManager::Get();
    if (!players || !players->HasCurrentPlayer()) return;
    if (GetEntityKingdom(unit).GetName() != GetCurrentPlayerKingdom().GetName()) return;
    if (g_handler) g_handler(unit, ask);
}

UnitVoiceHandler SetUnitVoiceHandler(UnitVoiceHandler handler) {
    const UnitVoiceHandler previous = g_handler;
    g_handler = handler;
    return previous;
}

}  // namespace Game::Sound
