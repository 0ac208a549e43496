/*
 * Hooks the path network into the engine: the scene extender, the obstacle writer and the default
 * profiles.
 */
#include "engine/pather/RegisterPather.h"

#include <new>

#include "engine/core/Debug.h"
#include "engine/entity/Zones.h"
#include "engine/io/Sdl/Format.h"
#include "engine/pather/Pather.h"
#include "engine/pather/Profile.h"

namespace xPather {

namespace {

void WriteObstacles(xEntity::eEntity* entity) {
    // The pather is looked up at each call, so one registration serves whichever scene is current;
    // without one, nothing is written.
    if (ePather* pather = ePather::Get()) pather->WriteObstacles(entity);
}

}  // namespace

void RegisterPather() {
    xScene::eExtender::RegisterStaticInfo(
        ePather::static_info, {-1, "pather", []() -> xScene::eExtender* { return new (std::nothrow) ePather; }, nullptr, 1});
    xEntity::SetPnetWriter(&WriteObstacles);
    try {
        eProfiles::Get().LoadDefault();
    } catch (const xIo::xSdl::EFormat& e) {
        xDebug::Error(e.Resource(), e.Line(), e.what());
    }
}

}  // namespace xPather
