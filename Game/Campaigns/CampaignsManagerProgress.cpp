// What the player has done in the campaigns: the questions the menus ask about it. The progress
// moves between the graph and a profile's statistics beside the statistics
// (Game/user/CampaignsManagerStatistics.cpp).
#include "Game/Campaigns/CampaignsManager.h"

namespace Game {

void CampaignsManager::ResetCampaigns() {
    for (int i = 0; i < data.CampaignCount(); ++i) data.CampaignAt(i).ClearCompleted();
}

bool CampaignsManager::AnyMainCampaignLists(void (Campaigns::Campaign::*collect)(Campaigns::Campaign::LevelPtrList&)) {
    Campaigns::Campaign::LevelPtrList levels;
    for (int i = 0; i < data.CampaignCount(); ++i) {
        Campaigns::Campaign& campaign = data.CampaignAt(i);
        if (!campaign.main) continue;
        (campaign.*collect)(levels);
        if (!levels.Empty()) return true;
    }
    return false;
}

bool CampaignsManager::HasAvailableLevels() { return AnyMainCampaignLists(&Campaigns::Campaign::CollectAvailableLevels); }

bool CampaignsManager::HasCampaignProgress() { return AnyMainCampaignLists(&Campaigns::Campaign::CollectCompletedLevels); }

bool CampaignsManager::AreMainCampaignsCompleted() const {
    for (int i = 0; i < data.CampaignCount(); ++i) {
        const Campaigns::Campaign& campaign = data.CampaignAt(i);
        if (campaign.main && !campaign.completed) return false;
    }
    return true;
}

}  // namespace Game
