// libFuzzer target: bytes received from a peer as a resurrection command, rebuilt by name and
// executed on two peers of a scene with the kingdom k1 (a human's, 500 gold), its graveyard
// (entity 0) and a dead hero of k1 (entity 1) listed by the grave manager. Any bytes end in a
// resurrection executed or dropped with a report, never a crash, a hang or an exception out of the
// update; k1's gold never turns negative or not a number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Game/Death/GraveManager.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"
#include "fuzz/Game/ReceivedKingdomAction.h"

namespace {

const char* const RESURRECT_GRAVE = R"({extenders {"building"} {"entitynationality"} {"entityclasses" "building"} {"grave_extender"}})";
const char* const RESURRECT_HERO = R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"health" {value_new {max 100.0}}}
           {"ideath.unitdeath" {is_alive false}}})";

xEntity::eEntity* PlaceOfK1(xScene::eScene& scene, const char* type) {
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(type)).Position(Vec3(8.0f, 8.0f, 0.0f)).World(&scene.World());
    if (Game::EntityNationality* nationality = Game::EntityNationality::Find(entity))
        nationality->SetFatherland(Game::KingdomDescriptor(eTag("k1"), true));
    return entity;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_grave", RESURRECT_GRAVE);
    FuzzSupport::Install("fuzz_dead_hero", RESURRECT_HERO);
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("k1"), true));
    Game::Kingdom& k1 = *kingdoms.FindKingdomByName("k1");
    k1.SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
    PlaceOfK1(scene, "fuzz_grave");
    xEntity::eEntity* hero = PlaceOfK1(scene, "fuzz_dead_hero");
    if (Game::GraveManager* graves = Game::GraveManager::Get()) graves->AddDeadUnit(hero);
    ReceiveOnTwoPeers(data, size);
    AbortUnlessGoldSound(k1);
    EndReceivedAction();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
