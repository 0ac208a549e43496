/*
 * Picks the kingdom a script acts for by scanning the kingdoms in order when multiplayer is up,
 * and otherwise by asking for the current player's kingdom.
 */
#include "Game/TriggersSystem/ScriptPlayerKingdom.h"

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "engine/net/Multiplayer.h"

namespace Game::TriggerSystem {

const Kingdom* FirstHumanKingdom() {
    if (const Kingdoms* kingdoms = Kingdoms::Get())
        for (const auto& kingdom : *kingdoms)
            if (kingdom->GetDescriptor().IsHumanPlayer()) return kingdom.get();
    return nullptr;
}

KingdomDescriptor ScriptPlayerKingdom() {
    if (!Multiplayer::Initialized()) return GetCurrentPlayerKingdom();
    const Kingdom* kingdom = FirstHumanKingdom();
    // A null result becomes the empty descriptor, so callers get a value either way.
    return kingdom ? kingdom->GetDescriptor() : KingdomDescriptor();
}

}  // namespace Game::TriggerSystem
