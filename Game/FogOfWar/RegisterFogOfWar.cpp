#include "Game/FogOfWar/RegisterFogOfWar.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/FogOfWar/FogManager.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/FogOfWar/FogVisor.h"
#include "engine/core/SetRegistry.h"

namespace Game {

namespace {

xScene::eExtender* CreateFogManager() { return new FogManager; }

}  // namespace

void RegisterFogOfWar() {
    Utility::RegisterEntityExtender<FogVisor>();
    FogOfWar::Install();
    xScene::eExtender::RegisterStaticInfo(FogManager::static_info, {-1, FogManager::NAME, &CreateFogManager, nullptr, 1});
    FogOfWar::FlagAlwaysVisible();
    FogOfWar::FlagInFog();
    FogOfWar::FlagProcessed();
    FogOfWar::FlagNeedRender();
    xSet::RegisterBool(FogOfWar::PROHIBIT_VARIABLE, false);
    xSet::RegisterFloat("zqFXFogVisorRadius", 1.0f);
}

}  // namespace Game
