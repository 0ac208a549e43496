// libFuzzer target: the saved blocks of units as a saved game holds them. The same bytes are read
// as a unit extender's block (flags, cards, owner building, lord id; the older keys too) and as a
// stat block holder's; then the unit takes money, enters and leaves a building, looks for an
// owner building and is stored again with the holder. Any bytes end in data or in EFormat, never
// in a crash, a hang, another exception or the end of the program (a save is the player's data).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Units/EffectorParams.h"
#include "Game/Units/Unit.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

// The first entity spawned is a building a saved owner may name; the unit has both cards.
const char* const BUILDING = R"({extenders {"building"} {"entitynationality"}})";
const char* const UNIT = R"({skeleton {bone "root" {bone "head_fx_point"}}}
{extenders {"entitynationality" {fatherland {kingdomdescriptor "k1"}} {havefatherland true}} {"level" {maxlevel 10}}
           {"unit" {taxcashcard {satietybarrier 0.0} {treasurekeeper "money" 0.0}}
                   {personalcashcard {satietybarrier 30.0} {treasurekeeper "money" 10.0}}}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_building", BUILDING);
    FuzzSupport::Install("fuzz_unit", UNIT);
    xEntity::eSpawn(xEntity::xRaw::eId("fuzz_building")).World(&scene.World());
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_unit")).World(&scene.World());
    const eSoftLink<xEntity::eEntity> alive(entity);

    if (Game::Unit* unit = Game::FindExtender<Game::Unit>(entity)) {
        Read(bytes, [&](xIo::xSdl::eReader& r) { unit->Load(r); });
        unit->AddMoney(7.0f);
        unit->AddMoney(-3.0f);
        unit->EnterBuilding();
        unit->LeaveBuilding();
        unit->FindOwnerBuilding();
        Write([&](xIo::xSdl::eWriter& w) { unit->Store(w, nullptr); });
    }
    Game::EffectorParams params;
    Read(bytes, [&](xIo::xSdl::eReader& r) { params.Load(r); });
    params.SetMovement(params.GetMovement() * 1.25f, nullptr, true);
    Write([&](xIo::xSdl::eWriter& w) { params.Save(w); });

    scene.GameMode(true);
    for (int quant = 0; quant < 2; ++quant) scene.Quant(16);
    if (xEntity::eEntity* still = alive.Get()) Write([&](xIo::xSdl::eWriter& w) { still->Store(w); });
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
