#include "engine/scene/RegisterScene.h"

#include <new>

#include "engine/scene/Clipper.h"
#include "engine/scene/Land.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Players.h"
#include "engine/scene/QuantControl.h"

namespace xScene {

namespace {
template <typename T>
eExtender* Create() {
    return new (std::nothrow) T;
}
}  // namespace

void RegisterScene() {
    eExtender::RegisterStaticInfo(eQuantControl::static_info, {-1, "quant_control", &Create<eQuantControl>, nullptr, 1});
    eExtender::RegisterStaticInfo(eClipper::static_info, {-1, "clippers", &Create<eClipper>, nullptr, 1});
    eExtender::RegisterStaticInfo(xLand::eLand::static_info, {-1, "land", &Create<xLand::eLand>, nullptr, 1});
    eExtender::RegisterStaticInfo(xHelper::eMissionZones::static_info,
                                  {-1, "helper/zones", &Create<xHelper::eMissionZones>, nullptr, 1});
    eExtender::RegisterStaticInfo(ePlayers::static_info, {-1, "players", &Create<ePlayers>, nullptr, 1});
}

}  // namespace xScene
