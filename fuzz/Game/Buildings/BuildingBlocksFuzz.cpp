// libFuzzer target: the saved blocks of buildings as a saved game holds them. The same bytes are
// read as a building extender's block (brownie, attack points, cash machine of either kind,
// members, owner guild, the state and the removal a saved game keeps, the older keys), as a piece's of the
// building (broken, built, owner building, place), as a sewers' (levels, members, the ground flag), as the ground dummy's
// "buildground" (the "fictive" box), as the prohibited building zones' and as the site scan a saved
// game keeps ("building_spawn_effects"); then the building plays a few quanta damaged, its pieces break and are put back, it hands
// out and takes back attack points, takes and gives money, the sewers go to their next level, and
// all are stored again. Any bytes end in data or in EFormat, never in a crash, a hang, another
// exception or the end of the program (a save is the player's data).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/Buildings/BuildGround.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingPiece.h"
#include "Game/Buildings/SpawnEffects/BuildingSpawnEffects.h"
#include "Game/Buildings/Sewers.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Buildings/ProhibitedBuildingsZones.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Kingdoms/CashCard.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Placer.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const HALL = R"({skeleton {bone "root" {bone "attack_p01" {at 5.0 0.0 0.0}} {bone "attack_p02" {at -5.0 0.0 0.0}}
                                  {bone "p0" {at 1.0 0.0 1.0}} {bone "p1" {at -1.0 0.0 2.0}} {bone "fire_50_m1"}}}
{extenders {"building" {building_value 10.0} {cashmachine {base {acceptablecards {tax "hero"}}}}}
           {"entitynationality"} {"entityclasses"} {"health" {value_new {max 100.0}}}}
{placer {structure} {place "p0" "fuzz_piece"} {place "p1" "fuzz_piece"}}
{zones {zone "build_area" {area obb2 {center 0 0} {extent 3 2} {axis 1 0}}}})";
const char* const PIECE = R"({extenders {"buildingpiece" {breakable true}}} {physics {rigid}})";
const char* const SEWER = R"({extenders {"sewers" {level "fuzz_sewer"} {level "fuzz_sewer"}}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_piece", PIECE);
    FuzzSupport::Install("fuzz_hall", HALL);
    FuzzSupport::Install("fuzz_sewer", SEWER);
    FuzzSupport::Install("zqdummy", "{}");
    xEntity::eEntity* hall = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_hall")).World(&scene.World());
    const eSoftLink<xEntity::eEntity> alive(hall);
    xEntity::eEntity* sewer = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_sewer")).World(&scene.World());

    Game::Building* building = Game::Building::FromEntity(hall);
    if (building) Read(bytes, [&](xIo::xSdl::eReader& r) { building->Load(r); });
    const xEntity::xLinkage::ePlacer* placer = xEntity::Placer(hall);
    Game::BuildingPiece* piece = Game::BuildingPiece::FromEntity(placer ? placer->Placed(0) : nullptr);
    if (piece) Read(bytes, [&](xIo::xSdl::eReader& r) { piece->Load(r); });
    if (Game::Sewers* sewers = Game::Sewers::FromEntity(sewer)) {
        Read(bytes, [&](xIo::xSdl::eReader& r) { sewers->Load(r); });
        Write([&](xIo::xSdl::eWriter& w) { sewer->Store(w); });
        sewers->GotoNextUpgrade();
    }
    for (xEntity::eEntity* entity : scene.Entities()) {
        Game::BuildGround* ground = entity ? xEntity::Extender<Game::BuildGround>(entity) : nullptr;
        if (!ground) continue;
        Read(bytes, [&](xIo::xSdl::eReader& r) { ground->Load(r); });
        ground->ShapeGround();
        Write([&](xIo::xSdl::eWriter& w) { entity->Store(w); });
        break;
    }
    Game::ProhibitedBuildingsZones* zones = Game::ProhibitedBuildingsZones::Get();
    if (zones) Read(bytes, [&](xIo::xSdl::eReader& r) { zones->Load(r); });
    eEvent(Game::ProhibitedBuildingsZones::EV_REMOVE_CONCAVE_ZONES).Send();
    Game::BuildingSpawnEffects* effects = Game::BuildingSpawnEffects::Get();
    if (effects) Read(bytes, [&](xIo::xSdl::eReader& r) { effects->LoadFrom(r, xScene::PLACE_STATE); });

    scene.GameMode(true);
    if (Game::Health* health = Game::FindExtender<Game::Health>(hall)) health->SetValue(40.0f);
    for (int quant = 0; quant < 3 && alive.Get(); ++quant) scene.Quant(400);
    if (alive.Get() && building) {
        if (Game::Health* health = Game::FindExtender<Game::Health>(hall)) health->SetValue(90.0f);
        for (int quant = 0; quant < 3 && alive.Get(); ++quant) scene.Quant(400);
    }
    if (alive.Get() && building) {
        const auto [level, index] = building->FindAttackPoint(nullptr);
        building->GetRandomAttackPointPosition(index);
        building->ReleaseAttackPoint(level, index);
        building->ReleaseAttackPoint(level, index);
        if (Game::Utils::CashMachine* machine = building->CashMachine()) {
            Game::Utils::CashCard card(Game::Utils::CashCard::KIND_TAX, 0.0f, true, true);
            card.SetClasses({eTag("hero")});
            card.Keeper().SetAmount(Game::TreasureKeeper::MONEY, 25.0f);
            machine->PutWithCard(card, -1.0f, false);
            machine->GetWithCard(card, 10.0f);
        }
        Write([&](xIo::xSdl::eWriter& w) { hall->Store(w); });
    }
    if (zones) Write([&](xIo::xSdl::eWriter& w) { zones->Store(w, nullptr); });
    if (effects) Write([&](xIo::xSdl::eWriter& w) { effects->StoreTo(w, xScene::PLACE_STATE); });
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
