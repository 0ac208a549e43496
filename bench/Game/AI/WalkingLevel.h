#pragma once
// The AI benchmarks' levels: the sample mounted (TARVANE_SAMPLE_DATA, else "data/sample" from the
// repository root), the world model, role play, the AI and the path network registered, walker
// definitions installed, and a level of the sample loaded in game mode.
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "Game/AI/RegisterAI.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/Nationality/EntityNationality.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Definitions.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/pather/Profile.h"
#include "engine/pather/RegisterPather.h"
#include "engine/scene/Location.h"

namespace GameBench {

// A walker: its animation machine turns to "walk" (and tells the mover) when the mover asks.
inline const char* const WALKER_DEFINITION = R"(
{radius 0.5}
{properties {"speed_property"}}
{extenders
	{"fsm.animationsfsm" {statework "walk" {looped} {syncnotifystart "MOVE_RESUME"} {syncnotifyfinish "MOVE_PAUSE"} {animname "walk" {count 1}}}}
	{"mover.footmover" {pathprofile "unit"} {speed 2.0 5.0 1.0} {anglespeed 180.0}}
}
{animations {clip "idle" {length 2.0}} {clip "walk" {length 1.0}}}
{fsm
	{state "idle" {active} {requests "idle"} {next "walk"}}
	{state "walk" {active} {requests "walk" "move"} {next "idle"}}
	{start "idle"}
}
{volumes {volume "body" {attributes select overlap contact} {box 0.4 0.4 0.9} {at 0.0 0.0 0.9}}}
)";

// Loads the location (for instance "single_missions/walk") with the definitions given (raw id,
// text); `registerMore` runs after the areas' registration. A level made at run time lies in
// `levelFolder` (a disk folder holding level.map and the mission), mounted as the location's
// folder over the sample. False when the sample is not found or the level does not load.
template <class RegisterMore>
bool LoadSampleLevel(const char* location, std::initializer_list<std::pair<const char*, const char*>> definitions,
                     RegisterMore registerMore, const std::string& levelFolder = "") {
    const char* folder = std::getenv("TARVANE_SAMPLE_DATA");
    xIo::xRepository::Reset();
    if (!xIo::xRepository::Mount(folder ? folder : "data/sample", "")) return false;
    if (!levelFolder.empty() && !xIo::xRepository::Mount(levelFolder, xScene::eLocation(location).FolderResource()))
        return false;
    NewGameScene();
    Game::RegisterRPG();
    Game::RegisterAI();
    registerMore();
    xPather::eProfiles::Get().Reset();
    xPather::RegisterPather();
    for (const auto& [id, text] : definitions) {
        auto definition = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
        xEntity::xRaw::Install(xEntity::xRaw::eId(id), definition);
    }
    xScene::eManager manager(1);
    manager.Prepare(xScene::eLocation(location));
    if (!manager.Process()) return false;
    xScene::eScene::the->GameMode(true);
    return true;
}

// An entity of the type at the point in the scene's world, of the kingdom "red".
inline xEntity::eEntity* BringRed(const char* type, const Vec3& at) {
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(type)).World(&xScene::eScene::the->World()).Position(at);
    if (entity) Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag("red")));
    return entity;
}

inline bool LoadWalkingLevel() {
    return LoadSampleLevel("single_missions/walk", {{"bench_walker", WALKER_DEFINITION}}, [] {});
}

}  // namespace GameBench
