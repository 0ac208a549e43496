// Two loopback peers of the combat level: a user action brings in a red inn that sells the
// sample's two enchants and a hero with 100 gold that wants both and goes shopping there. Inside
// it buys one enchant, and at its delivery the other; the peers stay byte-identical with equal
// draw counters.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/AI/Behaviours/HeroBehaviour.h"
#include "Game/AI/Tasks/PurchaseTask/PurchaseTask.h"
#include "Game/EntityTrading/Commodities/CommodityItem.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/PriceList.h"
#include "Game/EntityTrading/RegisterTrading.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/InventoryItems/EnchantsDB.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/PerksDB.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/Unit.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"
#include "support/EntityUserAction.h"
#include "tests/Game/AI/Tasks/CombatLevelFixture.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using namespace Game::AI;

// Shops in its owner building. The proposal is made here, not collected from the scene's building
// list: the loopback peers' building observers hear each other's buildings (event subscriptions
// are process-wide), so a candidate search would see the other peer's inn.
class ShopperBehaviour : public HeroBehaviour {
public:
    // The shopper's definition in SetUp lists the extender by this same string, so the two must
    // change together.
    static constexpr const char* NAME = "behaviour.shopperbehaviour";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new ShopperBehaviour; }
    // The work's name is ignored: the one task this behaviour chooses is a purchase in the owner
    // building. With no owner building, or no purchase task among its prototypes, it sets no task
    // and the hero stays without work.
    void ChooseWorkTask(const char*) override {
        xEntity::eEntity* inn = Game::Unit::GetOwnerBuilding(Owner());
        PurchaseTask* purchase = PurchaseTask::FindPrototype(this);
        if (!inn || !purchase) return;
        // The inn is named directly as the place to buy, so no search takes part in the choice.
        // The proposal is a local that lives only until this method returns.
        const PurchaseSuccess proposal(1.0f, PurchaseTask::TYPE_NAME, inn);
        purchase->SetParams(nullptr, &proposal);
        SetCurrentTaskIfAlive(purchase);
    }
};

using CombatLevelTest::Bring;

// The scenario is built inside a user action so that both peers create the same inn and hero at
// the same point of the run, each in its own scene.
class SendShopping : public TestSupport::EntityAction {
public:
    string ClassName() const override { return "SendShopping"; }
    void Execute() override {
        xEntity::eEntity* inn = Bring("inn", "red", Vec3(0.0f, 0.0f, 0.0f));
        // Bring can give null, in which case nothing is stocked and no hero comes.
        if (!inn) return;
        using namespace Game::Trading;
        Shop& shop = *GetEntitySeller(inn)->GetShop();
        // The prices add up to the hero's whole purse, 40 + 60 = 100, so buying both leaves
        // exactly 0, which the test checks at the end.
        for (const auto& [name, price] : {std::pair{"stunning_blow", 40.0f}, std::pair{"stone_ward", 60.0f}}) {
            // An enchant that the shop already sells is left as it is, which avoids a second entry
            // for the same tag.
            if (shop.FindCommodity(CT_ENCHANT, eTag(name))) continue;
            auto* enchant = static_cast<CommodityItem*>(shop.GetPriceList(CT_ENCHANT)->Add(name));
            enchant->ItemParam().Set(eTag(name));
            enchant->CostParam().Set(Game::TreasureKeeper::FromGold(price));
            enchant->SetEnabled(true);
        }
        // The list is rebuilt once, after both entries have their item, price and enabled state.
        GetEntitySeller(inn)->RebuildPriceList(CT_ENCHANT);
        // The hero comes last, when the inn is fully stocked. The owner building set here is what
        // ShopperBehaviour reads to find its shop.
        if (xEntity::eEntity* hero = Bring("shopper", "red", Vec3(-6.0f, 6.0f, 0.0f))) Game::Unit::SetOwnerBuilding(hero, inn);
    }
};

// Prepares what both peers share, namely the perk and enchant databases, the definitions and the
// registered action, before any scene is loaded.
class ShoppingLockStepTest : public CombatLevelTest::CombatLevelFixture {
protected:
    void SetUp() override {
        CombatLevelFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before going on with a half-built level.
        if (HasFatalFailure()) return;
        LoadFights();
        Game::RegisterTrading();
        Game::PerksDB::SetInstance(&perks);
        perks.Load();
        Game::EnchantsDB::SetInstance(&enchants);
        enchants.Load();
        // The behaviour is registered before the definition that names it is made.
        Utility::RegisterEntityExtender<ShopperBehaviour>();
        std::string definition = CombatLevelTest::SoldierDefinition(
            R"("unit" "hero")", R"({"behaviour.shopperbehaviour" {purchasemanager {typenecessity {enchant_attack max} {enchant_static high}}}})");
        // The soldier's bare unit extender is swapped for one that carries a personal card with
        // 100 gold. If the soldier's definition ever loses this exact text, find gives npos and
        // replace throws std::out_of_range, so the setup fails loudly.
        const std::string plain = R"({"unit"})";
        definition.replace(definition.find(plain), plain.size(),
                           R"({"unit" {personalcashcard {cangetfromcard} {canputtocard} {classes "hero"} {treasurekeeper "money" 100.0}}})");
        Define("shopper", definition);
        // The inn's cash machine accepts personal cards of class "hero", the class of the
        // shopper's card. The two must agree for the hero to pay here.
        Define("inn", R"({skeleton {bone "root" {bone "door_p" {at 0.0 -4.0 0.0}}}}
            {extenders {"building" {cashmachine {base {acceptablecards {tax "hero"} {personal "hero"}}}}} {"entity_seller"} {"home"}
                       {"entitynationality"} {"ideath.testdeath"} {"entityclasses" "building"} {"health" {value_new {max 100.0} {current 100.0}}}})");
        Game::RegisterUserAction<SendShopping>("SendShopping", "SendShopping");
        // A fixed state of the synced generator gives each run of the test the same draws.
        xRnd::synced.SetState(20261214);
    }
    // The databases are members of the fixture and die with it, so the global pointers to them are
    // cleared first.
    void TearDown() override {
        Game::UnregisterUserAction("SendShopping");
        Game::EnchantsDB::SetInstance(nullptr);
        Game::PerksDB::SetInstance(nullptr);
        CombatLevelFixture::TearDown();
    }
    // Called for the quants of the run, it acts only at quant 0, so the inn and the hero are
    // brought in once. The action is issued as peer 1, and peer 0 must carry it out too for the
    // stores to match.
    static void Actions(int quant) {
        if (quant != 0) return;
        Loopback::SetLocalPeer(1);
        TestSupport::Issue<SendShopping>(0, 0);
    }

    Game::PerksDB perks;
    Game::EnchantsDB enchants;
};

TEST_F(ShoppingLockStepTest, TwoPeersWithAShoppingHeroEndEqual) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/combat:combat")));
    // Both scenes are put into game mode before the run starts, so neither peer begins in a
    // different state.
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(1200, 16, &Actions);
    // A value of -1 means that no difference was found during the run. The stores and draw
    // counters are then compared once more at its end.
    EXPECT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.Store(0), peers.Store(1));
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    // Equal peers could also be equal in having done nothing, so the outcome itself is checked.
    // Peer 0 is enough, since its store was just compared with that of peer 1.
    peers.With(0, [] {
        xEntity::eEntity* hero = nullptr;
        // The action keeps no pointer to the hero it brings, so it is found by its name in this
        // peer's scene.
        for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
            if (entity && xEntity::Name(entity) == "shopper") hero = entity;
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(Game::Unit::GetPersonalMoney(hero), 0.0f) << "both enchants bought";
        const Game::ZQInventory& inventory = *Game::ZQInventory::FromEntity(hero);
        int enchants = 0;
        // Only items of class "Enchant" are counted, so other equipment would not disturb the
        // result.
        for (int i = 0; i < inventory.Count(Game::InventoryItem::EQUIPMENT); ++i)
            if (inventory.Item(Game::InventoryItem::EQUIPMENT, i)->GetClassName() == "Enchant") ++enchants;
        EXPECT_EQ(enchants, 2);
        // Owning the item is not enough for this check: the perk must have reached the hero's RPG
        // module.
        EXPECT_TRUE(Game::RPGModule::Find(hero)->HasPerk(eTag("stone_skin"))) << "the static enchant is applied";
    });
}

}  // namespace
