#pragma once
// Two runs of the game may play one profile at once. A run that writes the profile after the other
// has written it writes its own changes onto what the other wrote, so that neither loses anything:
// what this run changed since it last read or wrote the file (the "base") goes over the file the
// disk holds now ("theirs"), and what it left as it was stays as the other run made it.
//
// The campaign statistics merge entry by entry (by campaign name): an entry only one run changed is
// that run's; one both changed keeps, item by item, the other run's levels, lords and crowns but
// those this run changed, and this run's "completed" when it changed it. When the runs started
// different runs of the campaign (the entry's id, which their campaign saves carry, differs), this
// run's entry is written as it is: its saves would otherwise name a run the profile forgot.
#include <string>

#include "Game/user/CampaignStatistics.h"

namespace Game {

// What a profile file holds beyond its version (Profile.h).
struct ProfileContents {
    CampaignStatistics statistics;
    std::string nick;
    std::string email;
    std::string lastSingleSave;
    std::string lastCampaignSave;
};

ProfileContents MergeProfileChanges(const ProfileContents& base, const ProfileContents& mine, const ProfileContents& theirs);
CampaignStatistics MergeCampaignChanges(const CampaignStatistics& base, const CampaignStatistics& mine, const CampaignStatistics& theirs);

}  // namespace Game
