/*
 * Turns a request to open the fog at a place into opened circles on the friendly kingdoms' maps.
 * OpenAroundEntity takes place and radius from an entity and its visor, OpenFogForKingdom checks
 * the kingdom and creates an opener, and the opener's constructor calls back into
 * OpenFriendlyMaps. The visors use the same friendship test and map opening, so both follow one
 * rule.
 */
#include "Game/FogOfWar/FogOpening.h"

#include <stdexcept>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/FogOfWar/FogOfWarOpener.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"

namespace Game {

bool IsFriendly(const KingdomDescriptor& a, const KingdomDescriptor& b) {
    try {
        const Diplomacy::DiplomacyRelation relation = Diplomacy::GetRelation(a, b);
        return relation == Diplomacy::ALLY || relation == Diplomacy::SAME;
    } catch (const std::exception&) {
        // A relation query that throws counts as not friendly, so OpenFriendlyMaps goes on to the
        // remaining kingdoms instead of stopping there.
        return false;
    }
}

const KingdomDescriptor* CurrentPlayerKingdomOrNull() {
    const PlayerManager* players = PlayerManager::Get();
    // Tested first because GetCurrentPlayerKingdom returns a reference and so cannot answer that
    // there is none.
    if (!players || !players->HasCurrentPlayer()) return nullptr;
    return &GetCurrentPlayerKingdom();
}

void OpenFriendlyMaps(const KingdomDescriptor& kingdom, const Vec3& position, float radius) {
    Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms) return;
    for (const auto& k : *kingdoms)
        if (IsFriendly(kingdom, k->GetDescriptor())) k->GetFogmap().OpenCircle(position, radius);
}

bool OpenFogForKingdom(const Vec3& position, float radius, const KingdomDescriptor& kingdom) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* found = kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr;
    if (!found) {
        // Windows-1251: "An attempt from a trigger to open the fog of war for an unset kingdom!"
        xConsole::eWriter(xConsole::MODE_ERROR)
            << "\xCF\xEE\xEF\xFB\xF2\xEA\xE0 \xE8\xE7 \xF2\xF0\xE8\xE3\xE3\xE5\xF0\xE0 \xEE\xF2\xEA\xF0\xFB\xF2\xFC "
               "\xF2\xF3\xEC\xE0\xED \xE2\xEE\xE9\xED\xFB \xE4\xEB\xFF \xED\xE5\xE7\xE0\xE4\xE0\xED\xED\xEE\xE3\xEE "
               "\xEA\xEE\xF0\xEE\xEB\xE5\xE2\xF1\xF2\xE2\xE0!"
            << xConsole::endl;
        return false;
    }
    // The constructor opens the maps, so they are open on return. The pointer is not kept, since
    // the opener deletes itself.
    new FogOfWarOpener(position, radius, found->GetDescriptor());
    return true;
}

void OpenAroundEntity(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom) {
    const FogVisor* visor = FogVisor::FromEntity(entity);
    if (!visor) return;
    OpenFogForKingdom(entity->Position(), visor->GetRadius(), kingdom);
}

}  // namespace Game
