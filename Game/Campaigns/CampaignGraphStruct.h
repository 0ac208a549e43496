#pragma once
// The whole campaign graph as one record of fixed size: at most two campaigns with their flags,
// the graph's own pool with the loading screen's splash images and tips, the current campaign
// and the current mission.
//
// The record is filled either from the campaign files (the fill steps below, which the campaigns
// manager and the campaign compiler share) or from the compiled image, whose byte layout the
// image operations write and read field by field.
#include <cstddef>
#include <cstdint>
#include <span>

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignLimits.h"
#include "Game/Campaigns/CharPool.h"
#include "Game/Campaigns/PoolRef.h"
#include "StdLibrary/Std/StackArray.h"

namespace Localization {
class LocalizerText;
}
namespace TXML {
class Node;
}

namespace Campaigns {

constexpr int kMaxCampaigns = 2;

struct CampaignGraphStruct {
    // The size of the record in the compiled image.
    static constexpr std::size_t kImageSize = 75364;
    // The current campaign when none is being played.
    static constexpr int32_t noCampaignsSelected = -1;
    using Image = std::span<std::uint8_t, kImageSize>;
    using ConstImage = std::span<const std::uint8_t, kImageSize>;

    struct CampaignWithFlag {
        CampaignWithFlag() : campaign(nullptr) {}
        CampaignWithFlag(const Campaign& campaign_, bool flag_) : campaign(campaign_), flag(flag_) {}

        Campaign campaign;
        bool flag = false;  // set once the campaign was read whole
    };

    StackArray<CampaignWithFlag, kMaxCampaigns> campaigns;
    StdLib::CharPool charPool;                                  // the splash screens and tips
    StackArray<StdLib::PoolRef, kMaxSplashImages> splashScreens;
    StackArray<StdLib::PoolRef, kMaxSplashTips> tips;
    int32_t currentCampaign = noCampaignsSelected;
    // The level being played: a reference into the current campaign's pool; empty in an image.
    StdLib::PoolRef currentMission;

    int CampaignCount() const { return campaigns.Size(); }
    Campaign& CampaignAt(int index) { return campaigns[index].campaign; }
    const Campaign& CampaignAt(int index) const { return campaigns[index].campaign; }

    // ---- Filling from the campaign files ----
    // The loading screen's tips and splash images from the nodes "TextInfo" and "SplashScreens"
    // of "CampaignGraph.xml": every string value in order, an empty one as an empty entry.
    void LoadSplashesAndTips(const TXML::Node& root);
    // Appends a campaign bound to `localizer` and reads it from the root of its file, then resets
    // its progress and sets its flag. A campaign whose reading failed stays, its flag unset.
    Campaign& AddCampaign(const TXML::Node& root, Localization::LocalizerText* localizer);
    // The corpses the campaigns hand to campaign `index`, in campaign order and list order.
    CorpseNameList IncomingCorpses(int index) const;
    // The corpse check of campaign `index` with its incoming corpses: CorpseUsingError.
    void CheckCorpses(int index) const;

    // ---- Checks ----
    // Every campaign's links, and the graph's texts inside the graph's pool (failed checks).
    void Validate() const;
    // Zeroes what carries no meaning (entries beyond the counts, unused slots and the pools'
    // tails) so that equal graphs are equal record for record.
    void ClearUnusedSlots();

    // ---- The compiled image ----
    // Writes the record's image: little-endian fields, texts as offsets from the record's start,
    // unused slots and the words that only mean something in memory as zeros.
    void WriteImage(Image record) const;
    // Reads a record's image into this graph, every campaign bound to `localizer`. Everything is
    // checked before use; a bad image throws CampaignImageError and leaves the graph untouched.
    void Relocate(ConstImage record, Localization::LocalizerText* localizer);
    // Turns a record's image between the two byte orders (every slot, used or not), so that doing
    // it twice gives the bytes back.
    static void SwapByteOrder(Image record);
};

}  // namespace Campaigns
