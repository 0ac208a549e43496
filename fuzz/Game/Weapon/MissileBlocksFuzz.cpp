// libFuzzer target: a missile's saved block as a saved game holds it (start and aim points,
// velocity, the parabola's terms, the active switch, the damage records with their logic effects,
// the effects to play on arrival). The bytes are read into an arrow between two fighters; the arrow
// is stored again, then flies until it hits or is gone. Any bytes end in data or in EFormat, never
// in a crash, a hang, another exception or the end of the program (a save is the player's data);
// too many records or effects are reported and passed over.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/Weapon/Missile.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const FIGHTER = R"({skeleton {bone "root" {bone "chest_fx_point"}}}
{extenders {"entityclasses" "unit" "hero"} {"health" {value_new {max 100.0}}} {"ideath.unitdeath"} {"level" {maxlevel 10}}})";
const char* const ARROW = R"({skeleton {bone "root"}} {extenders {"missile"}})";

xEntity::eEntity* SpawnAt(xScene::eScene& scene, const char* id, float x) {
    return xEntity::eSpawn(xEntity::xRaw::eId(id)).Position(Vec3(x, 0.0f, 0.0f)).World(&scene.World());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_fighter", FIGHTER);
    FuzzSupport::Install("fuzz_arrow", ARROW);
    SpawnAt(scene, "fuzz_fighter", 0.0f);
    SpawnAt(scene, "fuzz_fighter", 20.0f);
    xEntity::eEntity* arrow = SpawnAt(scene, "fuzz_arrow", 10.0f);
    const eSoftLink<xEntity::eEntity> arrowLink(arrow);

    if (Game::Missile* missile = Game::Missile::FromEntity(arrow))
        FuzzSupport::Read(bytes, [&](xIo::xSdl::eReader& r) {
            r.Walk([&](xIo::xSdl::eReaderIterator& it) { missile->LoadIt(it); });
        });
    FuzzSupport::Write([&](xIo::xSdl::eWriter& w) { arrow->Store(w); });

    scene.GameMode(true);
    // A missile moves at least its stride each quant or ends; bound the flight all the same.
    for (int quant = 0; quant < 200 && arrowLink.Get(); ++quant)
        if (Game::Missile* missile = Game::Missile::FromEntity(arrowLink.Get())) missile->Step(0.07f);
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
