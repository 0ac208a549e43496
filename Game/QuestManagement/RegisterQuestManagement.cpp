/*
 * Makes the quest classes known to the engine: names for three enumerations, a creator for quest
 * items, creators for the scene extenders, a console command and the quest editor. Pages and item
 * lists look these entries up later, so registration has to come before the first quest is created
 * or loaded.
 */
#include "Game/QuestManagement/RegisterQuestManagement.h"

#include "Game/QuestManagement/DumpQuestBannerManager.h"
#include "Game/QuestManagement/QuestEditor.h"
#include "Game/QuestManagement/QuestBannerManager.h"
#include "Game/QuestManagement/QuestThreads.h"
#include "Game/QuestManagement/Quests.h"
#include "engine/core/EnumWithNames.h"

namespace Game {

namespace {

const xEnumWithNames::ePair kQuestStates[] = {{"Victory", 1}, {"Defeat", 2}, {"Active", 0}, {nullptr, 0}};
const xEnumWithNames::ePair kQuestTypes[] = {{"Main", 0}, {"Additional", 1}, {nullptr, 0}};
// These numbers are the keys SC_Quest_Data::MakeCounter() searches the counter registry with, so
// "tags" must stay equal to the Kind() of its counter, 2.
const xEnumWithNames::ePair kCounterTypes[] = {{"none", 0}, {"days", 1}, {"tags", 2}, {"raw", 3}, {"class", 4}, {nullptr, 0}};

xScene::eExtender* CreateQuests() { return new Quests; }
xScene::eExtender* CreateQuestThreads() { return new QuestThreads; }
xScene::eExtender* CreateQuestBannerManager() { return new QuestBannerManager; }

}  // namespace

void RegisterQuestManagement() {
    xEnumWithNames::eTable<SC_Quest::QuestState>::Set(kQuestStates);
    xEnumWithNames::eTable<SC_Quest_TypeState>::Set(kQuestTypes);
    xEnumWithNames::eTable<SC_Quest_CounterType>::Set(kCounterTypes);
    // Quests::Add() creates its items by this type name. The list receives a new SC_Quest for each
    // call.
    xDda::eVector<SC_Quest>::RegisterType(Quests::ITEM_TYPE, []() -> SC_Quest* { return new SC_Quest; });
    xScene::eExtender::RegisterStaticInfo(Quests::static_info, {-1, Quests::NAME, &CreateQuests, nullptr, 1});
    xScene::eExtender::RegisterStaticInfo(QuestThreads::static_info, {-1, QuestThreads::NAME, &CreateQuestThreads, nullptr, 1});
    xScene::eExtender::RegisterStaticInfo(QuestBannerManager::static_info,
                                          {-1, QuestBannerManager::NAME, &CreateQuestBannerManager, nullptr, 1});
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqDumpQuestBannerManager>(xConsole::eAtom_zqDumpQuestBannerManager::NAME);
    xSceneControl::RegisterQuestEditor();
}

}  // namespace Game
