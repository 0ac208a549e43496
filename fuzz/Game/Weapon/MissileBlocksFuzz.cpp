// libFuzzer target: a missile's saved block as a saved game holds it (start and aim points,
// velocity, the parabola's terms, the active switch, the damage records with their logic effects,
// the effects to play on arrival). The bytes are read into an arrow between two fighters; the arrow
// is stored again, then flies until it hits or is gone. Any bytes end in data or in EFormat, never
// in a crash, a hang, another exception or the end of the program (a save is the player's data);
// too many records or effects are reported and passed over. The same bytes are read as a thrown
// unit's knock-back block (its minima, the hit with its damage record, the time, the flying switch,
// the impulse or last position) and as its rigid body's (mass, a held push); the unit is stored
// again, told it was spawned (as a loaded unit is) and put down at its next quant.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/Fighting/Knockback.h"
#include "Game/Weapon/Missile.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Physics.h"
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
const char* const KNIGHT = R"({skeleton {bone "root" {bone "chest_fx_point"}}} {physics {rigid} {mass 100}}
{extenders {"entityclasses" "unit" "hero"} {"health" {value_new {max 100.0}}} {"ideath.unitdeath"} {"level" {maxlevel 10}}
{"knockback"}})";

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

    FuzzSupport::Install("fuzz_knight", KNIGHT);
    xEntity::eEntity* knight = SpawnAt(scene, "fuzz_knight", 5.0f);
    if (Game::Knockback* knockback = Game::Knockback::FromEntity(knight)) {
        xEntity::xPhysics::eSimulator* body = xEntity::Extender<xEntity::xPhysics::eSimulator>(knight);
        FuzzSupport::Read(bytes, [&](xIo::xSdl::eReader& r) {
            r.Walk([&](xIo::xSdl::eReaderIterator& it) { knockback->LoadIt(it); });
        });
        if (body)
            FuzzSupport::Read(bytes, [&](xIo::xSdl::eReader& r) {
                r.Walk([&](xIo::xSdl::eReaderIterator& it) { body->LoadIt(it); });
            });
        FuzzSupport::Write([&](xIo::xSdl::eWriter& w) { knight->Store(w); });
        // As after a load: the spawn notification, then the next quant puts the unit down.
        xEntity::NC_Spawn::Send(knight);
        for (int quant = 0; quant < 3 && knockback->IsActive(); ++quant) scene.Quant(100);
    }
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
