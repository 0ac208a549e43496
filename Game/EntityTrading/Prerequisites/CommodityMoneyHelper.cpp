/*
 * Compares a kingdom's money with the gold a good asks for, and reports that amount and the result
 * as prerequisite data. The kingdom comes from the entity, or from the current player when there
 * is none.
 */
#include "Game/EntityTrading/Prerequisites/CommodityMoneyHelper.h"

#include "Game/EntityTrading/Prerequisites/HelperKingdom.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "engine/core/ConsoleWriter.h"

namespace Game::Trading {

bool CommodityMoneyHelper::IsAllowed(bool, const xEntity::eEntity* entity) const {
    KingdomDescriptor kingdom;
    if (entity) {
        if (!EntityKingdom(entity, kingdom)) return false;
    } else {
        const PlayerManager* players = PlayerManager::Get();
        const Player* player = players ? players->GetCurrentPlayer() : nullptr;
        // Having no player allows the good, while an entity without a kingdom is refused above.
        if (!player) return true;
        kingdom = player->GetFatherland();
    }
    const Kingdoms* kingdoms = Kingdoms::Get();
    // A kingdom the mission does not hold has no gold.
    const Kingdom* found = kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr;
    // The limit itself is enough: for 100 gold, a treasury of 100 passes and 99.5 does not.
    return found && found->Get(TreasureKeeper::MONEY) >= GetGold();
}

void CommodityMoneyHelper::GetPrerequsityData(bool forCurrentPlayer, const xEntity::eEntity* entity, PrerequsityData& data) const {
    data.type = PT_GOLD;
    data.value = GetGold();
    data.satisfied = IsAllowed(forCurrentPlayer, entity);
}

void CommodityMoneyHelper::MoneyPage() {
    DDA_Handle();
    // Checked after the page pass, since that is where a negative value can be typed in.
    if (Param().Get() >= 0.0f) return;
    xConsole::eWriter(xConsole::MODE_ERROR) << " \"gold\" value must be non negative. " << xConsole::endl;
    Param().Set(0.0f);
    // Set alone does not mark the parameter, so the corrected 0 is marked here for mission
    // trading.
    if (IsMissionTrading()) Param().MarkSet();
}

}  // namespace Game::Trading
