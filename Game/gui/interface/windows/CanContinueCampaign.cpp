#include "Game/gui/interface/windows/CanContinueCampaign.h"

#include "Game/Campaigns/CampaignsManager.h"
#include "Game/engine_control/Application.h"
#include "Game/user/CampaignStatistics.h"
#include "Game/user/ProfileManager.h"

namespace Game::Ui {

bool CanContinueCampaign() {
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    if (!campaigns) return false;
    if (!campaigns->GetCurrentCampaign() && !campaigns->GetMainCampaign()) return false;

    // Asked on the profile as the disk holds it: another run of it may have won levels since this
    // run read it. That profile's progress is laid over the campaigns only to ask; what they held
    // before is put back afterwards.
    ProfileManager* profiles = Application::Instance().GetProfileManager();
    if (profiles) profiles->TakeStoredProfile();
    CampaignStatistics before;
    campaigns->StoreStatistics(before);
    if (profiles) campaigns->ApplyStatistics(profiles->GetProfile().Statistics());

    bool progress = false;
    for (int i = 0; i < campaigns->CampaignCount() && !progress; ++i) {
        Campaigns::Campaign& campaign = campaigns->CampaignAt(i);
        if (!campaign.main) continue;
        Campaigns::Campaign::LevelPtrList completed;
        campaign.CollectCompletedLevels(completed);
        progress = completed.Size() > 0;
    }

    campaigns->ApplyStatistics(before);
    return progress;
}

}  // namespace Game::Ui
