// Moving the player's progress between the campaign graph and a profile's statistics. The campaigns
// manager does it, but the statistics are the profile's, above the campaigns: it is defined here.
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

}  // namespace Game
