/*
 * Ties a good to a quest of the mission, looked up by name each time it is asked about, so the
 * answer follows the quest's present state.
 */
#include "Game/EntityTrading/Prerequisites/CommodityQuestHelper.h"

#include "Game/QuestManagement/Quests.h"
#include "engine/core/ConsoleWriter.h"

namespace Game::Trading {

CommodityQuestHelper::CommodityQuestHelper() : CommodityParamHelper<string>(KEY, "Quest", string(), &GetQuestNames) {}

namespace {

// Goes through the quests in order and returns the first whose name equals the id; null when none
// matches or there is no quest list.
const SC_Quest* FindQuest(const string& id) {
    const Quests* quests = Quests::Get();
    if (!quests) return nullptr;
    for (int i = 0; i < quests->Count(); ++i)
        if (const SC_Quest* quest = quests->Quest(i); quest && quest->Name().str() == id) return quest;
    return nullptr;
}

}  // namespace

bool CommodityQuestHelper::IsAllowed(bool, const xEntity::eEntity*) const {
    const string& id = Param().Get();
    if (id.empty() || id == " ") return true;
    // Only victory counts; a quest in any other state holds the good back without a message.
    if (const SC_Quest* quest = FindQuest(id)) return quest->State() == SC_Quest::QS_VICTORY;
    // Written on every call while the id stays unknown, so a repeated check repeats the message.
    xConsole::eWriter(xConsole::MODE_ERROR) << "Error: CommodityQuestHelper::IsAllowed function can not find quest <" << id << ">"
                                            << xConsole::endl;
    xConsole::eWriter(xConsole::MODE_ERROR) << "Please check commodities prerequisites" << xConsole::endl;
    return false;
}

void CommodityQuestHelper::GetPrerequsityData(bool forCurrentPlayer, const xEntity::eEntity* entity, PrerequsityData& data) const {
    data.type = PT_QUEST;
    // For an id that matches no quest, data.name stays as the caller passed it.
    if (const SC_Quest* quest = FindQuest(Param().Get())) data.name = quest->Name().str();
    data.satisfied = IsAllowed(forCurrentPlayer, entity);
}

}  // namespace Game::Trading
