// libFuzzer target: bytes received from a peer as a spell cast command, rebuilt by name and
// executed on two peers of a scene with the kingdoms k1 (a human's, 500 gold, its player holding
// "zap" at 100 gold) and k2 with a hero to aim at. Any bytes end in a cast executed or dropped
// with a report, never a crash, a hang or an exception out of the update; k1 never pays more than
// the plain price times the largest known multiplier, and its gold never turns negative.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Magic/Spells.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"
#include "txml/Document.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "fuzz/Game/ReceivedKingdomAction.h"

namespace {

const char* const SPELL_CAST_HERO = R"({extenders {"entitynationality" {fatherland {kingdomdescriptor "k2"}} {havefatherland true}}
           {"entityclasses" "unit" "hero"} {"health" {value_new {max 100.0}}}})";

void LoadFuzzSpells() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    const std::string text =
        "<Magic><spells><Spell><s_name>zap</s_name><i_cost_money>100</i_cost_money><conditions><s_target>any</s_target>"
        "</conditions><Blocks><DamageBlock><f_strength>5</f_strength></DamageBlock></Blocks></Spell></spells></Magic>";
    StdLib::MemoryStreamIn stream(static_cast<int>(text.size()), text.data());
    TXML::Document document;
    document.LoadFromStream(stream, TXML::Document::FormatAuto, "spells.xml");
    Game::Magic::LoadSpellsFrom(document.GetRoot(), "spells.xml");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xScene::eScene& scene = FuzzSupport::FreshScene();
    LoadFuzzSpells();
    FuzzSupport::Install("fuzz_hero", SPELL_CAST_HERO);
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("k1"), true));
    kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("k2")));
    Game::Kingdom& k1 = *kingdoms.FindKingdomByName("k1");
    k1.SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
    Game::PlayerManager& players = *Game::PlayerManager::Get();
    players.GetPlayer(players.CreatePlayer("caster", k1.GetDescriptor()))->GetSpellBook().AddSpell(eTag("zap"));
    xEntity::eSpawn(xEntity::xRaw::eId("fuzz_hero")).Position(Vec3(8.0f, 8.0f, 0.0f)).World(&scene.World());
    ReceiveOnTwoPeers(data, size);
    AbortUnlessGoldSound(k1);
    EndReceivedAction();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
