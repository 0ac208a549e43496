/*
 * Finds campaigns in the graph and keeps track of the selected campaign and mission. Campaign
 * lookups by name go through FindCampaign, which gives an index or -1; FindReporting adds an error
 * report and turns the index into a pointer. The selection is stored as an index, and
 * GetCurrentCampaign checks its range on each call. A campaign must be selected before
 * SetCurrentMission can accept a level.
 */
#include "Game/Campaigns/CampaignsManager.h"

#include <string>

#include "Game/Campaigns/AssertText.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Game {

namespace {
// Not owned: SetInstance only stores the pointer, so it must be set back to null before the
// manager goes away.
CampaignsManager* g_campaignsManager = nullptr;
}  // namespace

CampaignsManager* CampaignsManager::Instance() { return g_campaignsManager; }
void CampaignsManager::SetInstance(CampaignsManager* manager) { g_campaignsManager = manager; }

CampaignsManager::CampaignsManager(Localization::LocalizerText* localizer) : m_localizer(localizer) {}

// When two campaigns share a name, the first one wins.
int CampaignsManager::FindCampaign(std::string_view name) const {
    for (int i = 0; i < data.CampaignCount(); ++i)
        if (data.CampaignAt(i).Name() == name) return i;
    return -1;
}

Campaigns::Campaign* CampaignsManager::FindReporting(std::string_view name, const char* function) {
    const int index = FindCampaign(name);
    if (index < 0) {
        xDebug::Error(__FILE__, __LINE__, format("CampaignGraph::%s():\nCampaign '%s' not found", function, string(name)));
        return nullptr;
    }
    // Points into the graph, where RemoveCampaign shifts later campaigns down one place, so the
    // pointer must not be kept across a removal.
    return &data.CampaignAt(index);
}

Campaigns::Campaign* CampaignsManager::GetCampaign(std::string_view name) { return FindReporting(name, "GetCampaign"); }

Campaigns::Campaign* CampaignsManager::GetCampaignRef(std::string_view name) { return FindReporting(name, "GetCampaignRef"); }

bool CampaignsManager::IsCampaignCompleted(std::string_view name) {
    const Campaigns::Campaign* campaign = GetCampaign(name);
    return campaign != nullptr && campaign->completed;
}

Campaigns::Campaign* CampaignsManager::SelectCampaign(std::string_view name) {
    // An unknown name stores -1: the previous selection is dropped and null is returned without a
    // report.
    data.currentCampaign = FindCampaign(name);
    return GetCurrentCampaign();
}

Campaigns::Campaign* CampaignsManager::GetCurrentCampaign() {
    const int index = data.currentCampaign;
    // With two campaigns, indexes 0 and 1 pass, while -1 and 2 give null.
    if (index < 0 || index >= data.CampaignCount()) return nullptr;
    return &data.CampaignAt(index);
}

Campaigns::Campaign* CampaignsManager::GetCurrentCampaignRef() {
    Campaigns::Campaign* campaign = GetCurrentCampaign();
    if (campaign == nullptr)
        xDebug::Error(__FILE__, __LINE__, format("Current campaign not set (%i)", data.currentCampaign));
    return campaign;
}

void CampaignsManager::SetCurrentMission(StdLib::PoolRef levelName) {
    // Clearing the mission is allowed even when no campaign is selected.
    if (levelName.IsEmpty()) {
        data.currentMission = levelName;
        return;
    }
    const bool running = data.currentCampaign != Campaigns::CampaignGraphStruct::noCampaignsSelected;
    CAMPAIGN_ASSERT_TEXT(running, "data.currentCampaign != Campaigns::CampaignGraphStruct::noCampaignsSelected");
    // Execution can continue after a failed check, so the early return is what keeps the old
    // mission.
    if (!running) return;
    const Campaigns::Campaign* campaign = GetCurrentCampaign();
    // The campaign can still be null here if the index is set but out of range, hence the test
    // before FindLevel.
    const bool known = campaign != nullptr && campaign->FindLevel(levelName) != nullptr;
    CAMPAIGN_ASSERT_TEXT(known, "GetCurrentCampaign()->FindLevel(currentMission_)");
    if (known) data.currentMission = levelName;
}

Campaigns::Campaign* CampaignsManager::GetMainCampaign() {
    for (int i = 0; i < data.CampaignCount(); ++i)
        if (data.CampaignAt(i).main) return &data.CampaignAt(i);
    return nullptr;
}

void CampaignsManager::LoadCompleteInfo(std::string_view name) {
    const int index = FindCampaign(name);
    if (index < 0) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Loading campaigns graph complete info: campaign '" << name
                                                << "' is not supported" << xConsole::endl;
        return;
    }
    data.campaigns[index].flag = true;
}

bool CampaignsManager::CheckCampaignMark(std::string_view name) {
    // This also overwrites marks set by LoadCompleteInfo. A main campaign gets false, so the
    // answer for it is true; any other campaign that is found gets true, so the answer is false.
    for (Campaigns::CampaignGraphStruct::CampaignWithFlag& slot : data.campaigns) slot.flag = !slot.campaign.main;
    const int index = FindCampaign(name);
    return index < 0 || !data.campaigns[index].flag;
}

bool CampaignsManager::LevelConditionsChecker::IsLevelComplete(StdLib::PoolRef levelName) {
    Assert(campaign);
    if (campaign == nullptr) return true;
    const Campaigns::Level* level = campaign->FindLevel(levelName);
    return level == nullptr || level->IsCompleted();
}

bool CampaignsManager::LevelConditionsChecker::IsQuestDone(StdLib::PoolRef questName) {
    const std::string quest = campaign != nullptr ? campaign->charPool.ToString(questName) : std::string();
    // The insertion succeeds only for a name not yet in the set, which limits the warning to one
    // per quest and checker.
    if (m_questsReported.insert(quest).second)
        xDebug::Warning(0, __FILE__, __LINE__,
                        format("Quest '%s' is asked about, but quest states are not kept: it counts as not done", quest));
    return false;
}

}  // namespace Game
