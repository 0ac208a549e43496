#include "engine/scene/RegisterScene.h"

#include <new>

#include "engine/entity/EntityScript.h"
#include "engine/entity/ScriptContext.h"
#include "engine/entity/Ground.h"
#include "engine/entity/Volumes.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Fog.h"
#include "engine/scene/CollisionProcessor.h"
#include "engine/scene/Grass.h"
#include "engine/scene/Land.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Players.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/SavedBlockChecks.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneFunction.h"
#include "engine/scene/Sound.h"
#include "engine/scene/Spatial.h"
#include "engine/scene/Triggers.h"
#include "engine/scene/Waypoints.h"
#include "engine/script/Base.h"

namespace xScene {

namespace {
template <typename T>
eExtender* Create() {
    return new (std::nothrow) T;
}

// A saved land block is read into a land of its own, outside any scene: whatever its load would
// refuse (a size, a cell or a height count out of place) refuses the save before the running scene
// closes.
void CheckSavedLand(xIo::xSdl::eReader& reader) {
    xLand::eLand trial;
    trial.LoadFrom(reader, PLACE_MAP);
}
}  // namespace

void RegisterScene() {
    eExtender::RegisterStaticInfo(eQuantControl::static_info, {-1, "quant_control", &Create<eQuantControl>, nullptr, 1});
    eExtender::RegisterStaticInfo(eClipper::static_info, {-1, "clippers", &Create<eClipper>, nullptr, 1});
    eExtender::RegisterStaticInfo(xLand::eLand::static_info, {-1, "land", &Create<xLand::eLand>, nullptr, 1});
    RegisterSceneBlockCheck("land", &CheckSavedLand);
    eExtender::RegisterStaticInfo(xHelper::eMissionZones::static_info,
                                  {-1, "helper/zones", &Create<xHelper::eMissionZones>, nullptr, 1});
    eExtender::RegisterStaticInfo(eGrassManager::static_info, {-1, "grass", &Create<eGrassManager>, nullptr, 1});
    eExtender::RegisterStaticInfo(xHelper::xWaypoint::eWaypoints::static_info,
                                  {-1, "helper/waypoints", &Create<xHelper::xWaypoint::eWaypoints>, nullptr, 1});
    eExtender::RegisterStaticInfo(xHelper::eTriggers::static_info, {-1, "helper/triggers", &Create<xHelper::eTriggers>, nullptr, 1});
    eExtender::RegisterStaticInfo(xEntity::eCollisionProcessor::static_info,
                                  {-1, "collision_processor", &Create<xEntity::eCollisionProcessor>, nullptr, 1});
    eExtender::RegisterStaticInfo(ePlayers::static_info, {-1, "players", &Create<ePlayers>, nullptr, 1});
    // Presentation: the fog of war (the game replaces its create function) and the scene sounds.
    eExtender::RegisterStaticInfo(xFog::eFog::static_info, {-1, "fog", &Create<xFog::eFog>, nullptr, 1});
    eExtender::RegisterStaticInfo(xSound::eSceneSound::static_info, {-1, "sound", &Create<xSound::eSceneSound>, nullptr, 1});
    xEntity::SetGroundHeight(&LandAltitude);
    xEntity::SetScriptRunner(&RunEntityScript);
    xEntity::SetOverlapCandidates(&xSpatial::OverlapCandidates);
    // Mission scripts: the trigger components; entity-script atoms after the engine's bases.
    xHelper::RegisterTriggerComponents();
    xScript::eBase::AppendToSearchOrder(xEntity::StaticBase());
}

}  // namespace xScene
