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

namespace {

bool SameProgress(const CampaignStatisticInfo& a, const CampaignStatisticInfo& b) {
    if (a.completed != b.completed || a.levels.Size() != b.levels.Size()) return false;
    for (int i = 0; i < a.levels.Size(); ++i)
        if (!(a.levels[i] == b.levels[i])) return false;
    return true;
}

}  // namespace

void CampaignsManager::TakeStoredProgress(const CampaignStatistics& before, const CampaignStatistics& after) {
    if (!GetCurrentCampaign()) return;
    for (int i = 0; i < data.CampaignCount(); ++i) {
        Campaigns::Campaign& campaign = data.CampaignAt(i);
        const CampaignStatisticInfo* was = before.FindCampaign(campaign.Name());
        const CampaignStatisticInfo* now = after.FindCampaign(campaign.Name());
        if (!now || (was && SameProgress(*was, *now))) continue;
        campaign.ResetState();
        campaign.LoadState(now->levels);
        if (now->completed) campaign.SetCompleted(false);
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
