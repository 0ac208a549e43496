/*
 * Answers questions about the world by walking lists that other modules own, and treats a missing
 * observer or save manager as nothing found. The loud castle search is the quiet one plus a
 * console line, so both pick the same building.
 */
#include "Game/gui/WorldQueries.h"

#include <cerrno>
#include <cstdlib>

#include "Game/Buildings/BuildingObserver.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/SaveLoad/SaveEntryPoints.h"
#include "Game/SaveLoad/SaveLoadManager.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"

namespace Game::Ui {
namespace {

const Player* CurrentPlayer() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentPlayer() : nullptr;
}

// The descriptor passed in serves just as the search key; the answer comes from the descriptor the
// kingdom itself holds. An unknown kingdom counts as not human.
bool IsHumanKingdom(const KingdomDescriptor& descriptor) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(descriptor) : nullptr;
    return kingdom && kingdom->GetDescriptor().IsHumanPlayer();
}

}  // namespace

xEntity::eEntity* FindCastleQuietly() {
    const Player* player = CurrentPlayer();
    const KingdomDescriptor playerKingdom = player ? player->GetFatherland() : KingdomDescriptor();
    static const xEntity::xRaw::eId castle("castle");
    if (const BuildingObserver* observer = BuildingObserver::Get()) {
        for (xEntity::eEntity* building : observer->GetBuildings()) {
            if (!building) continue;
            const EntityNationality* nationality = EntityNationality::Find(building);
            if (!nationality) continue;
            // With a player, a castle must pass twice: its nationality's fatherland here and its
            // entity kingdom below must both bear the name of the player's kingdom. Without a
            // player this test is skipped and the castle of a human kingdom will do.
            if (player && nationality->GetFatherland().GetName() != playerKingdom.GetName()) continue;
            if (building->RawId() != castle) continue;
            if (CurrentPlayer()) {
                if (GetEntityKingdom(building).GetName() == playerKingdom.GetName()) return building;
            } else if (IsHumanKingdom(GetEntityKingdom(building))) {
                return building;
            }
        }
    }
    return nullptr;
}

xEntity::eEntity* FindCastle() {
    xEntity::eEntity* castle = FindCastleQuietly();
    if (!castle) xConsole::eWriter(xConsole::MODE_ERROR) << "FindCastle: can not find any castle!" << xConsole::endl;
    return castle;
}

bool HasSavedGames(bool campaign) {
    const SaveLoad::SaveLoadManager* saves = SaveLoad::ActiveSaves();
    if (!saves) return false;
    for (const SaveLoad::SaveLoadInfo& save : *saves)
        if (save.isCampaign == campaign) return true;
    return false;
}

xEntity::eEntity* FindEntityByIdText(const std::string& text) {
    std::size_t digits = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    // Equal sizes mean an empty text or a lone sign, which strtoll would read as 0.
    if (digits == text.size()) return nullptr;
    for (std::size_t i = digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return nullptr;
    // strtoll does not reset errno on success, so a stale ERANGE would reject a good number.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE) return nullptr;
    // The cast keeps the low 16 bits: "65541" looks up id 5.
    return xEntity::Find(static_cast<unsigned short>(value));
}

}  // namespace Game::Ui
