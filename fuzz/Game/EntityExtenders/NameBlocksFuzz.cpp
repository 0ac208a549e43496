// libFuzzer target: the saved blocks of names as a saved game holds them. The same bytes are read
// as a hero's entity blocks (its unique name, numbered when taken, and its shown name's references)
// beside a hero already holding a name, as a shown name's references alone, and as a delayed
// upgrade's block (times, target, guild); the shown names are then composed (drawing what is
// missing), the game plays a few quanta (the upgrade may replace the hero) and all is stored again.
// Any bytes end in data or in EFormat, never in a crash, a hang, another exception or the end of
// the program (a save is the player's data).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/EntityExtenders/LocalizeUnitName.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/Units/DelayedUnitUpgrade.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/scene/Manager.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const NAMED_HERO = R"({skeleton {bone "root"}}
{extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"name" {name "brom"}} {"health" {value_new {max 10.0}}}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("hero_fuzz", NAMED_HERO);
    xEntity::eEntity* first = xEntity::eSpawn(xEntity::xRaw::eId("hero_fuzz")).World(&scene.World());
    xEntity::eEntity* second = xEntity::eSpawn(xEntity::xRaw::eId("hero_fuzz")).World(&scene.World());
    const eSoftLink<xEntity::eEntity> firstAlive(first);
    const eSoftLink<xEntity::eEntity> alive(second);
    if (Game::NameExtender* names = Game::NameExtender::FromEntity(second))
        Read(bytes, [&](xIo::xSdl::eReader& r) { r.Walk([&](xIo::xSdl::eReaderIterator& it) { names->LoadIt(it); }); });
    Game::LocalizeUnitName locname;
    Read(bytes, [&](xIo::xSdl::eReader& r) { locname.Load(r); });
    locname.Choose("hero_fuzz", true);
    if (auto* upgrade = dynamic_cast<Game::DelayedUnitUpgrade*>(second->ExtenderCreate(Game::DelayedUnitUpgrade::NAME)))
        Read(bytes, [&](xIo::xSdl::eReader& r) { r.Walk([&](xIo::xSdl::eReaderIterator& it) { upgrade->LoadIt(it); }); });
    scene.GameMode(true);
    for (int quant = 0; quant < 4; ++quant) scene.Quant(400);
    for (xEntity::eEntity* entity : {firstAlive.Get(), alive.Get()})
        if (entity && !entity->Deleted()) Write([&](xIo::xSdl::eWriter& w) { entity->Store(w); });
    Write([&](xIo::xSdl::eWriter& w) { locname.Save(w); });
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
