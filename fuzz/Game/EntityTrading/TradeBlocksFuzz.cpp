// libFuzzer target: the saved blocks of trade as a saved game holds them. The same bytes are read
// as a seller's block (its order counter, its queued orders with their callbacks - the seller
// core's, the goods a hero buys, an invention's - and payments, the ordered counts, the older
// keys) and as the saved parameters of a potion, a weapon (with its invention), a rest stay, a
// recruit, a building (with its helpers and upgrade sets), an invention, a lord, a timed action
// and a unit upgrade, and as the goods heroes buy for themselves: an enchant, a hero's purchase
// movement and a purchaser's definition block; then the seller plays a few quanta (its orders
// advance and deliver, a stay heals its buyer), cancels what is left, the enchant is given to the
// recruit, applied and removed, and all are stored again. Any bytes end in data or in EFormat, never in a crash,
// a hang, another exception or the end of the program (a save is the player's data).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Game/AI/Purchaser/Purchaser.h"
#include "Game/AI/Tasks/PurchaseTask/PurchaseMovement.h"
#include "Game/EntityTrading/Commodities/CommodityBuilding.h"
#include "Game/EntityTrading/Commodities/CommodityInvention.h"
#include "Game/EntityTrading/Commodities/CommodityLord.h"
#include "Game/EntityTrading/Commodities/CommodityPotion.h"
#include "Game/EntityTrading/Commodities/CommodityRest.h"
#include "Game/EntityTrading/Commodities/CommodityTemporaryAction.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"
#include "Game/EntityTrading/Commodities/CommodityWeapon.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/InventoryItems/Enchant.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/RPG/ZQInventory.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Manager.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const GUILD = R"({skeleton {bone "root" {bone "door_p" {at 0.0 -3.0 0.0}}}}
{extenders {"building" {building_value 10.0} {cashmachine {base {acceptablecards {tax "hero"}}}}}
           {"entitynationality"} {"entity_seller"} {"health" {value_new {max 100.0}}}})";
const char* const RECRUIT = R"({extenders {"entitynationality"} {"health" {value_new {max 10.0} {current 2.0}}}
           {"zqinventory"} {"actionmanager"}})";

using FuzzSupport::Read;
using FuzzSupport::Write;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::TrapBoxesAndCountIds();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    FuzzSupport::Install("fuzz_guild", GUILD);
    FuzzSupport::Install("fuzz_recruit", RECRUIT);
    Game::Trading::Shops* shops = Game::Trading::Shops::Get();
    xEntity::eEntity* guild = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_guild")).World(&scene.World());
    const eSoftLink<xEntity::eEntity> alive(guild);
    Game::Trading::EntitySeller* seller = Game::Trading::GetEntitySeller(guild);
    Game::Trading::Shop* shop = seller ? seller->GetShop() : nullptr;
    if (shop) {
        auto* recruit = Game::Trading::CommodityUnit::Cast(shop->GetPriceList(Game::Trading::CT_UNIT)->Add("fuzz_recruit"));
        recruit->SetEntityName("fuzz_recruit");
        recruit->ProductionTimeParam().Set(0.5f);
        shop->GetPriceList(Game::Trading::CT_POTION)->Add("ale")->CostParam().Set(Game::TreasureKeeper::FromGold(5.0f));
        auto* nap = Game::Trading::CommodityRest::Cast(shop->GetPriceList(Game::Trading::CT_REST)->Add("nap"));
        nap->HealingTimeParam().Set(0.6f);
        nap->RestingTimeParam().Set(1.0f);
        shop->GetPriceList(Game::Trading::CT_WEAPON)->Add("axe")->SetEnabled(true);
        shop->GetPriceList(Game::Trading::CT_INVENTION)->Add("idea");
        shop->GetPriceList(Game::Trading::CT_LORD)->Add("lord");
    }
    // A unit that may be a buyer in the orders read (the guild is the first entity, this the second).
    xEntity::eEntity* recruit = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_recruit")).World(&scene.World());
    const eSoftLink<xEntity::eEntity> recruitAlive(recruit);
    Game::Trading::CommodityPotion potion;
    Read(bytes, [&](xIo::xSdl::eReader& r) { potion.Load(r); });
    Game::Trading::CommodityWeapon weapon;
    Read(bytes, [&](xIo::xSdl::eReader& r) { weapon.Load(r); });
    Game::Trading::CommodityRest rest;
    Read(bytes, [&](xIo::xSdl::eReader& r) { rest.Load(r); });
    Game::Trading::CommodityUnit unit;
    Read(bytes, [&](xIo::xSdl::eReader& r) { unit.Load(r); });
    Game::Trading::CommodityBuilding building;
    Read(bytes, [&](xIo::xSdl::eReader& r) { building.Load(r); });
    Game::Trading::CommodityInvention invention;
    Read(bytes, [&](xIo::xSdl::eReader& r) { invention.Load(r); });
    Game::Trading::CommodityLord lord;
    Read(bytes, [&](xIo::xSdl::eReader& r) { lord.Load(r); });
    Game::Trading::CommodityTemporaryAction action;
    Read(bytes, [&](xIo::xSdl::eReader& r) { action.Load(r); });
    Game::Trading::CommodityUnitUpgrade upgrade;
    Read(bytes, [&](xIo::xSdl::eReader& r) { upgrade.Load(r); });
    Game::Enchant enchant;
    Read(bytes, [&](xIo::xSdl::eReader& r) { enchant.Load(r); });
    Game::AI::PurchaseMovement movement;
    Read(bytes, [&](xIo::xSdl::eReader& r) { movement.Load(r); });
    Game::AI::Purchaser purchaser;
    Read(bytes, [&](xIo::xSdl::eReader& r) { purchaser.Load(r); });
    if (seller) Read(bytes, [&](xIo::xSdl::eReader& r) { seller->Load(r); });

    scene.GameMode(true);
    for (int quant = 0; quant < 4 && alive.Get(); ++quant) scene.Quant(400);
    if (alive.Get() && seller) {
        std::vector<std::pair<std::string, int>> left;
        for (int queue = 0; queue < Game::Trading::CT_COUNT; ++queue)
            for (const auto& order : seller->GetQueue(queue)) left.emplace_back(order->GetOrderId(), order->GetKind());
        for (const auto& [id, kind] : left) seller->CancelTradeOrder(id, kind);
        Write([&](xIo::xSdl::eWriter& w) { guild->Store(w); });
    }
    if (Game::ZQInventory* inventory = recruitAlive.Get() ? Game::ZQInventory::FromEntity(recruitAlive.Get()) : nullptr) {
        if (Game::InventoryItem* carried = inventory->AddItem(enchant.Clone())) {
            carried->Activate();
            carried->Activate();
            inventory->DeleteFromInventory(carried);
        }
    }
    Write([&](xIo::xSdl::eWriter& w) { enchant.Save(w); });
    Write([&](xIo::xSdl::eWriter& w) { movement.Save(w); });
    Write([&](xIo::xSdl::eWriter& w) { potion.Save(w); });
    Write([&](xIo::xSdl::eWriter& w) { weapon.Save(w); });
    Write([&](xIo::xSdl::eWriter& w) { rest.Save(w); });
    Write([&](xIo::xSdl::eWriter& w) { unit.Save(w); });
    Write([&](xIo::xSdl::eWriter& w) { building.Save(w); });
    Write([&](xIo::xSdl::eWriter& w) { invention.Save(w); });
    Write([&](xIo::xSdl::eWriter& w) { lord.Save(w); });
    Write([&](xIo::xSdl::eWriter& w) { action.Save(w); });
    Write([&](xIo::xSdl::eWriter& w) { upgrade.Save(w); });
    (void)shops;
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
