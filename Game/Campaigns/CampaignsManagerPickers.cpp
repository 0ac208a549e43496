// What the loading screens show: a splash image and a tip, drawn from the local generator (no peer
// sees them).
#include <cstdint>

#include "Game/Campaigns/CampaignsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace Game {
namespace {

template <int N>
StdLib::PoolRef Draw(const StackArray<StdLib::PoolRef, N>& list) {
    return list[static_cast<int>(xRnd::std.Rand(static_cast<uint32_t>(list.Size())))];
}

// An entry of one of the graph's own lists; an empty one, or none, gives the warning.
template <int N>
std::string_view DrawFromGraph(const StackArray<StdLib::PoolRef, N>& list, const StdLib::CharPool& pool, int line) {
    if (!list.Empty()) {
        const StdLib::PoolRef drawn = Draw(list);
        if (!drawn.IsEmpty()) return pool.View(drawn);
    }
    xDebug::Warning(0, __FILE__, line, "WARNING!!! Check icon names for SplashScreens in \"Levels/CampaignGraph.xml\"");
    return {};
}

}  // namespace

std::string_view CampaignsManager::GetRandomSplashScreen(std::string_view levelName) {
    for (int i = 0; i < data.CampaignCount(); ++i) {
        const Campaigns::Campaign& campaign = data.CampaignAt(i);
        if (campaign.FindLevel(levelName) == nullptr) continue;
        const StdLib::PoolRef image = campaign.GetRandomSplashImage();
        if (!image.IsEmpty()) return campaign.Text(image);
    }
    return DrawFromGraph(data.splashScreens, data.charPool, __LINE__);
}

std::string_view CampaignsManager::GetRandomTip(const Campaigns::Campaign* campaign) {
    if (campaign != nullptr && !campaign->splashTips.Empty()) return campaign->Text(Draw(campaign->splashTips));
    return DrawFromGraph(data.tips, data.charPool, __LINE__);
}

}  // namespace Game
