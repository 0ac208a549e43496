// libFuzzer target: bytes received from a peer as one of the five flag commands (plant an explore
// or a fear flag, set, change or remove an order), rebuilt by name and executed on two peers of a
// scene with the kingdoms k1 (a human's) and k2 and a hero of k2 to put orders on. Any bytes end
// in a command executed or dropped with a report, never a crash, a hang or an exception out of
// the update; a refused command moves no money and no flag count below zero.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const FLAG_ACTION_HERO = R"({skeleton {bone "root" {bone "head_fx_point"}}}
{extenders {"entitynationality" {fatherland {kingdomdescriptor "k2"}} {havefatherland true}} {"entityclasses" "unit" "hero"}
           {"health" {value_new {max 100.0}}} {"orderflag"}})";
const char* const FLAG_ACTION_EXPLORE = R"({extenders {"entitynationality"} {"exploreflag"} {"flagview"}})";
const char* const FLAG_ACTION_FEAR = R"({extenders {"entitynationality"} {"fearflag"} {"flagview"}})";
const char* const FLAG_ACTION_MARKER = R"({extenders {"flagview"}})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_hero", FLAG_ACTION_HERO);
    FuzzSupport::Install("flag_explore", FLAG_ACTION_EXPLORE);
    FuzzSupport::Install("flag_fear", FLAG_ACTION_FEAR);
    for (const char* marker : {"flag_attack", "flag_protect", "flag_explore_multi", "flag_fear_multi",
                               "flag_attack_multi", "flag_protect_multi"})
        FuzzSupport::Install(marker, FLAG_ACTION_MARKER);
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("k1"), true));
    kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("k2")));
    xEntity::eSpawn(xEntity::xRaw::eId("fuzz_hero")).Position(Vec3(8.0f, 8.0f, 0.0f)).World(&scene.World());
    Game::Multiplayer::Loopback::SetPeers(2);
    Game::Multiplayer::Loopback::Receive(std::string(reinterpret_cast<const char*>(data), size));
    Game::Multiplayer::Update(16, 16);
    for (const auto& kingdom : kingdoms)
        if (kingdom->GetFlagCount() < 0) std::abort();
    Game::Multiplayer::Loopback::Reset();
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
