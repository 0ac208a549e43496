// The family's common death: the alive tests, dying once, a building removed on command, and the
// dead entity's money for the enemy heroes around it.
#include "Game/Death/Death.h"

#include <gtest/gtest.h>

#include "Game/Death/DeathFixture.h"
#include "Game/Death/Deaths/BuildingDeath.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/Flags/PrizeTakers.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/Unit.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/entity/World.h"
#include "engine/scene/Scene.h"

namespace {

using DeathTest::DeathFixture;
using Game::Death;
using Game::UnitDeath;

// An item that a dead unit drops, shown as the model "bag" (or as a model no definition has).
class DroppedItem : public Game::InventoryItem {
public:
    // The default "bag" is a model that the loot test defines as an entity; a name without a
    // definition gives an item that cannot become loot.
    explicit DroppedItem(const char* model = "bag") : m_model(model) {}
    bool IsTransferable() const override { return true; }
    int GetInventoryType() const override { return EQUIPMENT; }
    string GetItemName() const override { return "DroppedItem"; }
    string GetClassName() const override { return "DroppedItem"; }
    int GetCategory() const override { return 0; }
    const xEntity::xRaw::eId& GetModelId() const override { return m_model; }
    // CopyFrom is not overridden here and so knows nothing of m_model, which is why the model goes
    // in through the constructor. Without that, the copy of a "no_such_model" item would turn into
    // a "bag".
    std::unique_ptr<InventoryItem> Clone() const override {
        auto copy = std::make_unique<DroppedItem>(m_model.c_str());
        copy->CopyFrom(*this);
        return copy;
    }

private:
    xEntity::xRaw::eId m_model;
};

class DeathFamilyTest : public DeathFixture {
protected:
    void SetUp() override {
        DeathFixture::SetUp();
        GameMode(true);
    }
};

// The two questions are not opposites. A destroyed building, an entity without a death extender
// and null are neither alive nor a dead unit, so code must not take "not alive" to mean "a dead
// unit".
TEST_F(DeathFamilyTest, OnlyADeadUnitIsADeadUnit) {
    xEntity::eEntity* hero = SpawnOf("hero", "red");
    xEntity::eEntity* castle = SpawnOf("castle", "red");
    xEntity::eEntity* guild = SpawnOf("guild", "red");
    EXPECT_FALSE(Death::IsUnitDead(hero));
    Kill(hero);
    // The castle dies through its extender directly, with no killer named. Its row below then
    // shows that a real death is still no unit death.
    Game::FindExtender<Death>(castle)->Die();
    struct Case {
        const char* what;
        const xEntity::eEntity* entity;
        bool alive;
        bool unitDead;
    };
    for (const Case& c : {Case{"a dead unit", hero, false, true}, Case{"a destroyed building", castle, false, false},
                          Case{"no death handling", guild, false, false}, Case{"null", nullptr, false, false}}) {
        EXPECT_EQ(Death::IsEntityAlive(c.entity), c.alive) << c.what;
        EXPECT_EQ(Death::IsUnitDead(c.entity), c.unitDead) << c.what;
    }
}

// The static tests of Death and the free functions of Game and Game::Ui have to agree on the same
// entity. The guild has no death extender and counts as neither alive nor dead, the same answer as
// for null.
TEST_F(DeathFamilyTest, TheAliveTestsReadTheOneDeathExtender) {
    xEntity::eEntity* hero = SpawnOf("hero", "red");
    xEntity::eEntity* guild = SpawnOf("guild", "red");
    struct Case {
        const xEntity::eEntity* entity;
        bool alive;
        bool dead;
    };
    for (const Case c : {Case{hero, true, false}, Case{guild, false, false}, Case{nullptr, false, false}}) {
        EXPECT_EQ(Death::IsEntityAlive(c.entity), c.alive);
        EXPECT_EQ(Game::Ui::IsEntityAlive(c.entity), c.alive);
        EXPECT_EQ(Game::IsDead(c.entity), c.dead);
        EXPECT_FALSE(Death::IsInPhase7(c.entity));
    }
    // The common lookup and the unit lookup lead to the same object: a hero carries one death
    // extender, reached as the family or as the unit's own kind.
    EXPECT_EQ(Game::GetDeathExtender(hero), Game::GetUnitDeath(hero));
    // The capture has to stand before the failing lookup, since that both throws and reports, and
    // the report is read afterwards.
    xDebug::eCapture reports;
    EXPECT_THROW(Game::GetDeathExtender(guild), Game::EMissingExtender);
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_NE(reports.Texts()[0].find("Cannot find 'Death' extender. Check '.def' file for errors"), string::npos);
    // ExtenderName gives the full name with the kind after the dot, TypeName just the family
    // before it.
    EXPECT_STREQ(Game::GetDeathExtender(hero)->ExtenderName(), "ideath.unitdeath");
    EXPECT_STREQ(Game::GetDeathExtender(hero)->TypeName(), "ideath");
}

TEST_F(DeathFamilyTest, ABuildingToldToLeaveDropsToNoHealthAndDiesOnce) {
    xEntity::eEntity* castle = SpawnOf("castle", "blue");
    // Set up before the first notify, so that it covers both of them; the check at the end would
    // otherwise miss an event of the first death.
    KingdomsTest::EventRecorder died({UnitDeath::EV_HERO_DIED, UnitDeath::EV_UNIT_DIED});
    xEntity::eNotify(Death::NC_LEAVE_GAME).Send(castle);
    EXPECT_EQ(Game::FindExtender<Game::Health>(castle)->GetValue(), 0.0f);
    EXPECT_TRUE(Game::IsDead(castle));
    // Health is lifted by hand while the castle stays dead. The second notify must bring it back
    // to 0 even though there is nothing left to die, so the drop in health does not depend on the
    // building being alive.
    Game::FindExtender<Game::Health>(castle)->SetValue(500.0f);
    xEntity::eNotify(Death::NC_LEAVE_GAME).Send(castle);
    EXPECT_EQ(Game::FindExtender<Game::Health>(castle)->GetValue(), 0.0f);
    EXPECT_TRUE(died.received.empty()) << "buildings send no unit death";
}

TEST_F(DeathFamilyTest, TheDeadsMoneyGoesInEqualSharesToTheLivingEnemyHeroesAround) {
    // The places keep distance from explaining the result. The takers stand 2 and 5 away from the
    // victim and the far hero about 42, while the friend, the dead hero and the one inside a
    // building are all within 1.5. Those three are nearer than either taker, so they go without
    // for what they are and not for where they stand.
    xEntity::eEntity* victim = SpawnOf("hero", "red", Vec3(10.0f, 10.0f, 0.0f));
    xEntity::eEntity* near1 = SpawnOf("hero", "blue", Vec3(12.0f, 10.0f, 0.0f));
    xEntity::eEntity* near2 = SpawnOf("hero", "blue", Vec3(10.0f, 15.0f, 0.0f));
    xEntity::eEntity* far = SpawnOf("hero", "blue", Vec3(40.0f, 40.0f, 0.0f));
    xEntity::eEntity* friendly = SpawnOf("hero", "red", Vec3(11.0f, 10.0f, 0.0f));
    xEntity::eEntity* dead = SpawnOf("hero", "blue", Vec3(9.0f, 10.0f, 0.0f));
    xEntity::eEntity* inside = SpawnOf("hero", "blue", Vec3(9.0f, 9.0f, 0.0f));
    Kill(dead);
    Game::Unit::FromEntity(inside)->EnterBuilding();
    // Both purses are added up, so the checks hold whichever of the two a share is paid into.
    auto money = [](const xEntity::eEntity* e) { return Game::Unit::GetPersonalMoney(e) + Game::Unit::GetTaxMoney(e); };
    std::vector<float> before;
    const std::vector<xEntity::eEntity*> all{victim, near1, near2, far, friendly, dead, inside};
    // Read after the first death above, because the dead blue hero's own money may already have
    // gone to the red heroes beside him.
    for (const xEntity::eEntity* unit : all) before.push_back(money(unit));

    // A hero with a grave keeps a fifth of his gold; the rest goes to the two takers.
    Kill(victim, near1);
    // With 100 gold the victim loses 80 and keeps 20, and the two takers get 40 apiece.
    const float lost = before[0] * 0.8f;
    EXPECT_FLOAT_EQ(money(victim), before[0] - lost);
    EXPECT_FLOAT_EQ(money(near1), before[1] + lost / 2.0f);
    EXPECT_FLOAT_EQ(money(near2), before[2] + lost / 2.0f);
    // Index 3 is where the heroes who get nothing begin, so the order of the list above matters to
    // this loop.
    for (std::size_t i = 3; i < all.size(); ++i) EXPECT_FLOAT_EQ(money(all[i]), before[i]) << "far, friend, dead, inside";

    // Dying again hands out nothing more.
    Kill(victim, near1);
    // The victim still holds his fifth at this point. A second payout would show here as a larger
    // sum.
    EXPECT_FLOAT_EQ(money(near1), before[1] + lost / 2.0f);
}

// An order on the victim adds to what his killer earns, and the heroes named in the order are told
// when he is hurt.
TEST_F(DeathFamilyTest, AUnitUnderAnOrderPaysNoLootAndTellsTheOrdersHeroesWhenHurt) {
    // Registered first, so that ExtenderCreate can make the flag by its name below.
    Utility::RegisterEntityExtender<Game::Flags::OrderFlag>();
    xEntity::eEntity* victim = SpawnOf("hero", "red");
    xEntity::eEntity* taker = SpawnOf("hero", "blue", Vec3(11.0f, 10.0f, 0.0f));
    auto* flag = static_cast<Game::Flags::OrderFlag*>(victim->ExtenderCreate(Game::Flags::OrderFlag::NAME));
    ASSERT_NE(flag, nullptr);
    Game::Flags::OrderInfo info;
    info.prize = 100.0f;
    info.descriptor = K("blue");
    flag->AttackOrders().emplace_back(info);
    flag->AttackOrders().back().heroes.push_back(taker);
    WorldModelTest::NotifyLog::Codes() = {Game::FlagHurtNotify::ID};
    xEntity::eEntity* listener = SpawnOf("hero", "blue", Vec3(50.0f, 50.0f, 0.0f));
    // The listener stands far from the victim at (50, 50) and still hears of the harm: being
    // listed in the order is what counts, not being near.
    flag->AttackOrders().back().heroes.push_back(listener);

    Game::HurtNotify(Death::NC_HURT, taker, 5.0f).Send(victim);
    EXPECT_EQ(LogOf(listener), (std::vector<unsigned>{Game::FlagHurtNotify::ID}));
    // The next two notifies each lack one condition, the first an attacker and the second any
    // damage. The log has to stay at the one entry from the real hit.
    Game::HurtNotify(Death::NC_HURT, nullptr, 5.0f).Send(victim);
    Game::HurtNotify(Death::NC_HURT, taker, 0.0f).Send(victim);
    EXPECT_EQ(LogOf(listener).size(), 1u) << "no attacker or no harm: nobody told";

    const auto purses = [](const xEntity::eEntity* unit) {
        const Game::Unit* u = Game::Unit::FromEntity(unit);
        return u->PersonalCard()->Keeper().Get(0) + u->TaxCard()->Keeper().Get(0);
    };
    const float before = purses(taker);
    // Taken before the kill, since the victim's purses are emptied by it. With 100 in them 80 are
    // lost, and the killer ends 180 richer: 80 and the prize of 100.
    const float lost = 0.8f * purses(victim);
    Kill(victim, taker);
    EXPECT_NEAR(purses(taker), before + 100.0f + lost, 0.01f) << "the order pays its prize with the lost money, once";
}

// The sharing calls have no result to compare; they pass by returning. They cover an empty list, a
// list of nulls and a negative amount, and they run without a world because no fixture is used.
TEST(PrizeTakersTest, TheSplitIgnoresNothingToShareAndNullTakers) {
    std::vector<xEntity::eEntity*> none;
    Game::ShareAmongPrizeTakers(none, 10.0f);  // nothing to do, nothing to crash
    std::vector<xEntity::eEntity*> nulls{nullptr, nullptr};
    Game::ShareAmongPrizeTakers(nulls, 10.0f);
    Game::ShareAmongPrizeTakers(nulls, -1.0f);
    // A null entity yields 0, so a caller can go on to share the result without testing for null
    // first.
    EXPECT_EQ(Game::TakeTreasuresOnDeath(nullptr), 0.0f);
    EXPECT_EQ(Game::TakeBuildingTreasuresOnDeath(nullptr), 0.0f);
}

TEST_F(DeathFamilyTest, TheDeadDropTheirTransferableItemsAsLootThatTakesThemOver) {
    // The bag needs an inventory to take the items over and entity classes to carry the "loot" tag
    // that is checked below.
    Define("bag", R"({radius 0.2} {extenders {"entityclasses"} {"zqinventory"}})");
    Define("packer", std::string(DeathTest::UNIT_PARTS) + R"({extenders {"entitynationality"} {"entityclasses" "unit"}
        {"health" {value_new {max 50.0}}} {"rpgmodule"} {"zqinventory"} {"still_mover"} {"ideath.unitdeath"}})");
    xEntity::eEntity* packer = SpawnOf("packer", "red", Vec3(20.0f, 20.0f, 0.0f));
    Game::ZQInventory* inventory = Game::ZQInventory::FromEntity(packer);
    ASSERT_NE(inventory, nullptr);
    auto strong = std::make_unique<DroppedItem>();
    // The strength of 3 marks this item. It must leave the packer, whose own strength then reads
    // 0, and turn up again on the item in the bag.
    strong->Params().SetStrength(3.0f, nullptr, false);
    inventory->AddItem(std::move(strong));
    inventory->AddItem(std::make_unique<DroppedItem>("no_such_model"));
    // Two items are carried but one event is expected, as just one of them has a model that can be
    // spawned.
    KingdomsTest::EventRecorder drops({7000434});
    xDebug::eCapture reports;
    // Read before the kill, so that the difference counts the draws of the drop alone. The item
    // without a model must not draw: a second throw would make the difference 8 instead of 4.
    const uint32_t draws = xRnd::randomizer->Counter();

    Kill(packer);
    ASSERT_EQ(drops.received.size(), 1u);
    EXPECT_EQ(xRnd::randomizer->Counter(), draws + 4) << "one throw of four draws";
    ASSERT_EQ(reports.Texts().size(), 1u);
    // The report is compared word for word, so its text, with the item's name and the model's
    // name, belongs to what is tested here.
    EXPECT_EQ(reports.Texts()[0], "Материальный элемент инвентаря DroppedItem имеет неправильную модельку no_such_model");
    EXPECT_EQ(inventory->Count(1), 1) << "the item without a model stays";
    EXPECT_FLOAT_EQ(Game::RPGModule::Find(packer)->GetStrength(), 0.0f) << "the dropped item's strength left the dead";

    xEntity::eEntity* bag = nullptr;
    // Null entries in the world's list are passed over. With several bags the last would win, but
    // the single drop event above leaves one.
    for (xEntity::eEntity* entity : xScene::eScene::the->World().Entities())
        if (entity && xEntity::Name(entity) == "bag") bag = entity;
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(Game::EntityClasses::EntityHasClass(bag, eTag("loot")));
    ASSERT_EQ(Game::ZQInventory::FromEntity(bag)->Count(1), 1);
    EXPECT_FLOAT_EQ(Game::ZQInventory::FromEntity(bag)->Item(1, 0)->GetStrength(), 3.0f);
}

}  // namespace
