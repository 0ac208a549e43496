/*
 * Replaces a lord's record in the current profile's statistics with one stored from the upgraded
 * unit, finding the entry by the running campaign's name.
 */
#include "Game/user/UpgradedLords.h"

#include <algorithm>

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/user/CampaignStatistics.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/Tag.h"

namespace Game {

void RecordUpgradedLord(const std::string& lordId, const xEntity::eEntity* upgraded) {
    CampaignsManager* campaigns = CampaignsManager::Instance();
    const Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaign() : nullptr;
    ProfileManager* profiles = ProfileManager::Instance();
    if (!campaign || !profiles) return;
    CampaignStatisticInfo* entry = profiles->GetProfile().Statistics().FindOrAddCampaign(campaign->Name());
    if (!entry) return;
    const auto old = std::find_if(entry->lords.begin(), entry->lords.end(), [&](const LordRecord& lord) { return lord.mission.str() == lordId; });
    // The old record goes first, so that FindOrAddLord does not find it and StoreLord does not
    // write over its values.
    if (old != entry->lords.end()) entry->lords.erase(old);
    entry->FindOrAddLord(eTag(lordId)).StoreLord(upgraded);
}

}  // namespace Game
