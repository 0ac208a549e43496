#include "Game/Campaigns/CampaignCompleteInfo.h"

#include "StdLibrary/Std/Assert.h"

namespace Campaigns {

void CampaignCompleteInfo::ValidateLinks(const StdLib::CharPool& pool) const {
    Assert(pool.IsIn(locDlgTitleKey));
    Assert(pool.IsIn(locDlgTextKey));
    Assert(pool.IsIn(guiImageName));
    for (const Movie& entry : movies) {
        Assert(pool.IsIn(entry.name));
        for (const StdLib::PoolRef& quest : entry.completedQuests) Assert(pool.IsIn(quest));
    }
}

}  // namespace Campaigns
