// libFuzzer target: the saved blocks of reward flags as a saved game holds them. The same bytes are
// read as an order flag's block (attack and protect orders with their info and heroes), an explore
// flag's (its order, the activated switch) and a fear flag's (its order); then days begin, the
// explore flag is activated, the protect orders are paid out, the target dies, and what is left is
// stored again. Any bytes end in data or in EFormat, never in a crash, a hang, another exception
// or the end of the program (a save is the player's data). The check a save's order flag goes
// through before a load reads the same bytes, and a list read never holds two orders of a kingdom.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/Death/Death.h"
#include "Game/Death/DeathNotifies.h"
#include "Game/Flags/ExploreFlag.h"
#include "Game/Flags/FearFlag.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const HERO = R"({skeleton {bone "root" {bone "head_fx_point"}}}
{extenders {"entitynationality" {fatherland {kingdomdescriptor "k1"}} {havefatherland true}} {"entityclasses" "unit" "hero"}
           {"health" {value_new {max 100.0}}} {"unit" {personalcashcard {treasurekeeper "money" 10.0}}}
           {"ideath.unitdeath"} {"orderflag"}})";
const char* const EXPLORE = R"({extenders {"entitynationality"} {"exploreflag"} {"flagview"}})";
const char* const FEAR = R"({extenders {"entitynationality"} {"fearflag"} {"flagview"}})";
const char* const MARKER = R"({extenders {"flagview"}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

xEntity::eEntity* SpawnAt(xScene::eScene& scene, const char* id, float x) {
    return xEntity::eSpawn(xEntity::xRaw::eId(id)).Position(Vec3(x, 0.0f, 0.0f)).World(&scene.World());
}

template <class T>
void ReadInto(xEntity::eEntity* entity, const std::string& bytes) {
    if (T* flag = xEntity::Extender<T>(entity)) Read(bytes, [&](xIo::xSdl::eReader& r) { flag->Load(r); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_hero", HERO);
    FuzzSupport::Install("flag_explore", EXPLORE);
    FuzzSupport::Install("flag_fear", FEAR);
    for (const char* marker : {"flag_attack", "flag_protect"}) FuzzSupport::Install(marker, MARKER);
    xEntity::eEntity* target = SpawnAt(scene, "fuzz_hero", 0.0f);
    xEntity::eEntity* helper = SpawnAt(scene, "fuzz_hero", 1.0f);
    xEntity::eEntity* explore = SpawnAt(scene, "flag_explore", 5.0f);
    xEntity::eEntity* fear = SpawnAt(scene, "flag_fear", 9.0f);
    const eSoftLink<xEntity::eEntity> targetLink(target), exploreLink(explore), fearLink(fear);

    Read(bytes, [](xIo::xSdl::eReader& r) { Game::Flags::OrderFlag::CheckSavedBlock(r); });
    ReadInto<Game::Flags::OrderFlag>(target, bytes);
    if (const auto* flag = xEntity::Extender<Game::Flags::OrderFlag>(target))
        for (const auto* list : {&flag->AttackOrders(), &flag->ProtectOrders()})
            for (size_t i = 0; i < list->size(); ++i)
                for (size_t j = 0; j < i; ++j)
                    FuzzSupport::Check((*list)[i].info.descriptor.GetName() != (*list)[j].info.descriptor.GetName());
    ReadInto<Game::Flags::ExploreFlag>(explore, bytes);
    ReadInto<Game::Flags::FearFlag>(fear, bytes);

    scene.GameMode(true);
    for (int day = 2; day < 5; ++day) {
        eEvent(Game::DaysCounter::EV_NEW_DAY, new Game::NewDayEventData(day)).Send();
        scene.Quant(100);
    }
    if (auto* flag = xEntity::Extender<Game::Flags::ExploreFlag>(exploreLink.Get())) flag->Activate(helper);
    if (auto* flag = xEntity::Extender<Game::Flags::OrderFlag>(targetLink.Get())) {
        flag->RebuildView();
        flag->PayOutProtectOrders();
    }
    scene.Quant(100);
    for (const auto* link : {&targetLink, &exploreLink, &fearLink})
        if (xEntity::eEntity* still = link->Get()) Write([&](xIo::xSdl::eWriter& w) { still->Store(w); });
    if (targetLink.Get()) Game::HurtNotify(Game::Death::NC_KILLED, helper, 500.0f).Send(targetLink.Get());
    scene.Quant(100);
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
