// libFuzzer target: bytes received from a peer as one of the party commands (gather, approve, add,
// remove, clear, random fill, disband), rebuilt by name and executed on two peers of a scene with
// the kingdom k1 (500 gold), its tavern 0 gathering a party and its heroes 1 and 2 answering the
// call. Any bytes end in a command executed or dropped with a report, never a crash, a hang or an
// exception out of the update; k1's gold stays a number no lower than 0 and no party slot names a
// hero twice.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"
#include "fuzz/Game/ReceivedKingdomAction.h"

namespace {

const char* const PARTY_FUZZ_TAVERN = R"({extenders {"entitynationality" {fatherland {kingdomdescriptor "k1"}} {havefatherland true}}
           {"entityclasses" "building"} {"health" {value_new {max 600.0}}} {"building" {building_value 40.0}} {"parts_builder"}})";
const char* const PARTY_FUZZ_HERO = R"({extenders {"entitynationality" {fatherland {kingdomdescriptor "k1"}} {havefatherland true}}
           {"entityclasses" "unit" "hero"} {"health" {value_new {max 100.0}}}})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_party_tavern", PARTY_FUZZ_TAVERN);
    FuzzSupport::Install("fuzz_party_hero", PARTY_FUZZ_HERO);
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("k1"), true));
    Game::Kingdom& k1 = *kingdoms.FindKingdomByName("k1");
    k1.SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
    xEntity::eEntity* tavern = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_party_tavern")).Position(Vec3(0.0f, 0.0f, 0.0f)).World(&scene.World()).Entity();
    Game::AI::PartsBuilder* builder = tavern ? Game::FindExtender<Game::AI::PartsBuilder>(tavern) : nullptr;
    if (builder) {
        builder->ActivateCasting();
        for (float x : {2.0f, 4.0f})
            builder->AddHero(xEntity::eSpawn(xEntity::xRaw::eId("fuzz_party_hero")).Position(Vec3(x, 0.0f, 0.0f)).World(&scene.World()).Entity());
    }
    ReceiveOnTwoPeers(data, size);
    AbortUnlessGoldSound(k1);
    if (builder) {
        const Game::AI::PartyData& party = builder->Data();
        for (int i = 0; i < Game::AI::PartyData::SLOTS; ++i)
            for (int j = i + 1; j < Game::AI::PartyData::SLOTS; ++j)
                if (party.Slot(i).IsOccupied() && party.Slot(i).Owner() == party.Slot(j).Owner()) std::abort();
    }
    EndReceivedAction();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
