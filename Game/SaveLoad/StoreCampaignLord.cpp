/*
 * Files a hero's present state under its lord id, in the active profile's statistics for the
 * running campaign. All the conditions are checked before FindOrAddCampaign, so a call refused by
 * them leaves the statistics without a new record.
 */
#include "Game/SaveLoad/StoreCampaignLord.h"


#include "Game/Campaigns/Campaign.h"
#include "Game/SaveLoad/SaveLoadManager.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/Tag.h"

namespace Game {

bool StoreCampaignLord(const xEntity::eEntity* hero, std::string_view lordId) {
    if (!hero || lordId.empty()) return false;
    const Campaigns::Campaign* campaign = SaveLoad::RunningCampaign();
    ProfileManager* profiles = ProfileManager::Instance();
    if (!campaign || !profiles || !profiles->HasActiveProfile()) return false;
    CampaignStatisticInfo* entry = profiles->GetProfile().Statistics().FindOrAddCampaign(campaign->Name());
    if (!entry) return false;
    entry->FindOrAddLord(eTag(lordId)).StoreLord(hero);
    return true;
}

}  // namespace Game
