// What the player has done in the campaigns: moving progress between the graph and a profile's
// statistics, and the questions the menus ask about it.
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/user/CampaignStatistics.h"

namespace Game {

void CampaignsManager::ApplyStatistics(const CampaignStatistics& statistics) {
    for (int i = 0; i < data.CampaignCount(); ++i) {
        Campaigns::Campaign& campaign = data.CampaignAt(i);
        campaign.ResetState();
        const CampaignStatisticInfo* entry = statistics.FindCampaign(campaign.Name());
        if (entry == nullptr) continue;
        campaign.LoadState(entry->levels);
        // Replaying the levels recomputes the mark; a completion the profile stored is kept.
        if (entry->completed) campaign.SetCompleted(false);
    }
}

void CampaignsManager::StoreStatistics(CampaignStatistics& statistics) {
    for (int i = 0; i < data.CampaignCount(); ++i) {
        const Campaigns::Campaign& campaign = data.CampaignAt(i);
        CampaignStatisticInfo* entry = statistics.FindOrAddCampaign(campaign.Name());
        if (entry == nullptr) continue;
        entry->completed = campaign.completed;
        campaign.StoreState(entry->levels);
    }
}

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
