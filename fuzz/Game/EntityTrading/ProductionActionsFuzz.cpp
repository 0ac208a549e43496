// libFuzzer target: bytes received from a peer as one of the production commands (recruit,
// research, a timed action, a building bought, a building or unit upgrade, a cancelled request),
// rebuilt by name and executed on two peers of a scene with a guild of k1 selling a recruit and a
// timed action; the same bytes are also read as the production manager's saved block. The game
// then plays a few quanta. Any bytes end in a command executed or dropped with a report, never a
// crash, a hang or an exception out of the update; every treasury stays a finite number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Game/EntityTrading/Commodities/CommodityTemporaryAction.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Manager.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const PRODUCTION_GUILD = R"({skeleton {bone "root" {bone "door_p" {at 0.0 -3.0 0.0}}}}
{extenders {"building" {building_value 10.0}} {"entitynationality"} {"entity_seller"} {"health" {value_new {max 100.0}}}
           {"upgrades" {available {{cost "money" 100.0} {health 50.0}}}}})";
const char* const PRODUCTION_RECRUIT = R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"name"}
           {"health" {value_new {max 10.0}}} {"unit"}})";

void RequireFiniteTreasury(float value) {
    if (!std::isfinite(value)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_guild", PRODUCTION_GUILD);
    FuzzSupport::Install("fuzz_recruit", PRODUCTION_RECRUIT);
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("k1"), true));
    kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("k2")));
    for (const auto& kingdom : kingdoms) kingdom->SetTreasure(Game::TreasureKeeper::MONEY, 1000.0f);
    if (Game::Trading::Shops* shops = Game::Trading::Shops::Get(); shops && shops->CreateShop("fuzz_guild")) {
        Game::Trading::Shop* shop = shops->FindShop("fuzz_guild");
        auto* recruit = Game::Trading::CommodityUnit::Cast(shop->GetPriceList(Game::Trading::CT_UNIT)->Add("fuzz_recruit"));
        recruit->SetEntityName("fuzz_recruit");
        recruit->ProductionTimeParam().Set(0.5f);
        shop->GetPriceList(Game::Trading::CT_TEMPORARY_ACTION)->Add("test_shot");
    }
    xEntity::eEntity* guild = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_guild")).World(&scene.World());
    xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_recruit")).World(&scene.World());
    for (xEntity::eEntity* entity : {guild, unit})
        if (auto* nationality = entity ? Game::EntityNationality::Find(entity) : nullptr)
            nationality->SetFatherland(Game::KingdomDescriptor(eTag("k1"), true));
    scene.GameMode(true);
    if (Game::ProductionManager* production = Game::GetProductionManager())
        FuzzSupport::Read(bytes, [&](xIo::xSdl::eReader& r) { production->Load(r); });
    Game::Multiplayer::Loopback::SetPeers(2);
    Game::Multiplayer::Loopback::Receive(bytes);
    Game::Multiplayer::Update(16, 16);
    for (int quant = 0; quant < 4; ++quant) scene.Quant(400);
    for (const auto& kingdom : kingdoms) {
        RequireFiniteTreasury(kingdom->Get(Game::TreasureKeeper::MONEY));
        RequireFiniteTreasury(kingdom->GetSpendableMoney(Game::TreasureKeeper::MONEY));
    }
    if (Game::ProductionManager* production = Game::GetProductionManager())
        FuzzSupport::Write([&](xIo::xSdl::eWriter& w) { production->Store(w, nullptr); });
    Game::Multiplayer::Loopback::Reset();
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
