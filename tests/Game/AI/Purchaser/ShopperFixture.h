#pragma once
// The fixture of a hero's shopping: the goods fixture (the sample tavern of "red" with its goods,
// the sample tables and collections, and the "buyer", whose unit type has no decoration record)
// with a warrior "hero_warrior" of "red" besides (the sample's decoration record of that name:
// armour of grade 1 at 40 and 2 at 90, the axes at 25 and 60), with 200 gold on its personal card
// like the buyer, and "stranger", a hero whose card the tavern's cash machine does not accept.
// Goods a test adds go into the tavern's shop (Offer).
#include <memory>
#include <string>

#include "Game/AI/Purchaser/Purchaser.h"
#include "Game/AI/RegisterAI.h"
#include "Game/EntityTrading/GoodsFixture.h"
#include "Game/InventoryItems/Collections/ArmourCollection.h"
#include "Game/InventoryItems/Collections/WeaponCollection.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Units/Unit.h"
#include "engine/io/Sdl/Reader.h"

namespace ShopperTest {

class ShopperFixture : public TradingTest::GoodsFixture {
protected:
    void SetUp() override {
        GoodsFixture::SetUp();
        Game::RegisterAI();
        const std::string unit = R"({extenders {"entitynationality"} {"health" {value_new {max 100.0}}}
            {"unit" {personalcashcard {cangetfromcard} {canputtocard} {classes ")";
        const std::string rest = R"("} {treasurekeeper "money" 200.0}}}
            {"fixed_rpgmodule"} {"zqinventory"} {"actionmanager"} {"notify_log"}})";
        Define("hero_warrior", unit + "hero" + rest);
        Define("stranger", unit + "stranger" + rest);
        warrior = Place("hero_warrior", "red");
    }

    // A purchaser whose definition block holds these "typenecessity" entries.
    static Game::AI::Purchaser Wanting(const std::string& entries) {
        Game::AI::Purchaser purchaser;
        auto reader = xIo::xSdl::eReader::FromText("{typenecessity " + entries + "}", "shopper.def");
        purchaser.Load(reader);
        return purchaser;
    }
    // A commodity of the kind in the tavern's shop, naming the item, at that price (armour and
    // weapons are priced by their collection).
    template <class Kind>
    Kind& Offer(const char* id, const char* item, float price = 10.0f) {
        auto* commodity = static_cast<Kind*>(SellerOf(tavern).GetShop()->GetPriceList(Kind::KIND)->Add(id));
        commodity->ItemParam().Set(eTag(item));
        commodity->CostParam().Set(Game::TreasureKeeper::FromGold(price));
        commodity->SetEnabled(true);
        SellerOf(tavern).RebuildPriceList(Kind::KIND);
        return *commodity;
    }
    static void SetPurse(xEntity::eEntity* unit, float gold) {
        Game::Unit::GetPersonalCashCard(unit)->Keeper().Set(Game::TreasureKeeper::MONEY, gold);
    }
    static float PurseOf(xEntity::eEntity* unit) { return Game::Unit::GetPersonalMoney(unit); }
    static Game::InventoryItem* Wear(xEntity::eEntity* unit, const char* armour) {
        return InventoryOf(unit).AddItem(Game::ArmourCollection::Get()->FindItem(armour)->Clone());
    }
    static Game::InventoryItem* Wield(xEntity::eEntity* unit, const char* weapon) {
        return InventoryOf(unit).AddItem(Game::WeaponCollection::Get()->FindItem(weapon)->Clone());
    }

    xEntity::eEntity* warrior = nullptr;
};

}  // namespace ShopperTest
