// libFuzzer target: the saved blocks of the dead as a saved game holds them. The same bytes are
// read as a unit death's block (phase, timers, visibilities, the grave's id; the definition keys
// and the older keys too) and as the grave manager's (the kingdoms' dead heroes); then the unit
// lives a few quanta of play, is killed, resurrected from the editor, priced and bought back, and
// both are stored again. Any bytes end in data or in EFormat, never in a crash, a hang, another
// exception or the end of the program (a save is the player's data).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/Death/DeathNotifies.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/Death/GraveExtender.h"
#include "Game/Death/GraveManager.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/dda/CallRequest.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

// The first entity is a grave building a save may name; the hero leaves a grave.
const char* const GUILD = R"({extenders {"building"} {"entitynationality"} {"grave_extender"}})";
const char* const HERO = R"({skeleton {bone "root" {bone "head_fx_point"}}}
{extenders {"entitynationality" {fatherland {kingdomdescriptor "k1"}} {havefatherland true}} {"entityclasses" "unit" "hero"}
           {"health" {value_new {max 100.0}}} {"mana" {value_new {max 50.0}}} {"level" {maxlevel 10}}
           {"unit" {personalcashcard {satietybarrier 30.0} {treasurekeeper "money" 10.0}}}
           {"ideath.unitdeath" {grave_name "fuzz_grave"}}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_guild", GUILD);
    FuzzSupport::Install("fuzz_hero", HERO);
    FuzzSupport::Install("fuzz_grave", "{radius 0.5}");
    xEntity::eEntity* guild = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_guild")).World(&scene.World());
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_hero")).World(&scene.World());
    const eSoftLink<xEntity::eEntity> alive(entity);
    // A saved grave id may name the guild, which then crumbles with the grave.
    const eSoftLink<xEntity::eEntity> guildLink(guild);

    Game::UnitDeath* death = Game::GetUnitDeath(entity);
    if (death) Read(bytes, [&](xIo::xSdl::eReader& r) { death->Load(r); });
    Game::GraveManager* manager = Game::GraveManager::Get();
    if (manager) Read(bytes, [&](xIo::xSdl::eReader& r) { manager->Load(r); });

    scene.GameMode(true);
    for (int quant = 0; quant < 3; ++quant) scene.Quant(400);
    if (alive.Get()) {
        Game::HurtNotify(Game::Death::NC_KILLED, nullptr, 100.0f).Send(entity);
        Game::Animation::WorkNotify("DEATH", Game::Animation::WorkNotify::PHASE_END).Send(entity);
    }
    for (int quant = 0; quant < 12 && alive.Get(); ++quant) scene.Quant(500);
    if (alive.Get()) {
        if (death) xDda::CallFunction(*death, "do resurect", {});
        Game::TreasureKeeper payer = Game::TreasureKeeper::FromGold(1000.0f);
        if (Game::GraveExtender* graves = Game::GraveExtender::Find(guildLink.Get())) graves->Resurrect(entity, payer);
        if (manager) manager->GetResurrectionCost(entity);
        scene.Quant(500);
    }
    if (xEntity::eEntity* still = alive.Get()) Write([&](xIo::xSdl::eWriter& w) { still->Store(w); });
    if (manager) Write([&](xIo::xSdl::eWriter& w) { manager->Store(w, nullptr); });
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
