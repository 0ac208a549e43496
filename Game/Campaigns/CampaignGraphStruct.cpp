/*
 * Fills the graph record from parsed XML, checks it and clears its unused parts. Each campaign
 * resolves its texts through its own pool, while the graph's pool serves the shared splash images
 * and tips. Corpse checks look at the transfers of all campaigns, so they belong after the last
 * AddCampaign.
 */
#include "Game/Campaigns/CampaignGraphStruct.h"

#include "Game/Campaigns/AssertText.h"
#include "Game/Campaigns/CampaignXml.h"
#include "StdLibrary/Std/Assert.h"
#include "txml/Node.h"

namespace Campaigns {

void CampaignGraphStruct::LoadSplashesAndTips(const TXML::Node& root) {
    tips.Clear();
    CampaignXml::AppendValues(root.GetExistingNode("TextInfo"), charPool, tips);
    splashScreens.Clear();
    CampaignXml::AppendValues(root.GetExistingNode("SplashScreens"), charPool, splashScreens);
}

Campaign& CampaignGraphStruct::AddCampaign(const TXML::Node& root, Localization::LocalizerText* localizer) {
    CampaignWithFlag& slot = campaigns.Add(CampaignWithFlag(Campaign(localizer), false));
    slot.campaign.Load(root);
    slot.campaign.ResetState();
    slot.flag = true;
    return slot.campaign;
}

// Names are compared as text, because references from different campaigns belong to different
// pools and cannot be compared directly. The receiver is not left out as a giver, so a transfer to
// itself counts too.
CorpseNameList CampaignGraphStruct::IncomingCorpses(int index) const {
    const std::string_view receiver = CampaignAt(index).Name();
    CorpseNameList incoming;
    for (const CampaignWithFlag& giver : campaigns)
        for (const CorpseTransferDestination& transfer : giver.campaign.corpseTransfers)
            if (giver.campaign.Text(transfer.campaign) == receiver)
                incoming.Add(giver.campaign.Text(transfer.corpse));
    return incoming;
}

void CampaignGraphStruct::CheckCorpses(int index) const { CampaignAt(index).CheckCorpses(IncomingCorpses(index)); }

void CampaignGraphStruct::Validate() const {
    for (const CampaignWithFlag& slot : campaigns) slot.campaign.ValidateLinks();
    for (const StdLib::PoolRef& name : splashScreens) CAMPAIGN_ASSERT_TEXT(charPool.IsIn(name), "charPool.IsIn(*nameIter)");
    for (const StdLib::PoolRef& tip : tips) CAMPAIGN_ASSERT_TEXT(charPool.IsIn(tip), "charPool.IsIn(*tipIter)");
    Assert(charPool.IsIn(currentMission));
}

void CampaignGraphStruct::ClearUnusedSlots() {
    for (CampaignWithFlag& slot : campaigns) {
        Campaign& campaign = slot.campaign;
        campaign.rootLevels.ClearUnused();
        campaign.levelCache.ClearUnused();
        campaign.charPool.ClearUnused();
        // Only levels in use are visited here, to clear the tails of their link lists; the unused
        // level slots are cleared by the call after the loop.
        for (Level& level : campaign.levels) {
            level.parents.ClearUnused();
            level.children.ClearUnused();
        }
        campaign.levels.ClearUnused();
    }
    campaigns.ClearUnused();
    charPool.ClearUnused();
}

}  // namespace Campaigns
