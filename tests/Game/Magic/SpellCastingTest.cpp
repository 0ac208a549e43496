// What a cast does: health changes by the targets' defence (damage never heals), tiny changes
// that do nothing, units in buildings left alone, the target visual, the money collection into the
// caster's castle and its preview, the kingdom's money percent, and summoned units with their
// life time.
#include <gtest/gtest.h>

#include "CastFixture.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/EntityExtenders/SoftDeleter.h"
#include "Game/Magic/CastEffects.h"
#include "Game/Magic/MoneyPreview.h"
#include "Game/RPG/PerksDB.h"
#include "Game/Units/TableText.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/World.h"

namespace {

using Game::Magic::MoneyPreview;

// Applies small spells, written as table text, to entities spawned in a scene and compares health,
// gold and logged notifications afterwards. A test adds a spell, spawns its targets, puts them
// into a context for the casting kingdom and calls Apply. Targets are passed in by hand, so a cast
// reaches what the context lists and does not search the area. Gold is read in two places: in the
// accounts of a building's cash machine, and in the red kingdom's treasury.
class SpellCastingTest : public MagicTest::CastFixture {
protected:
    static Game::TreasureKeeper& Account(xEntity::eEntity* building, int kind) {
        return *Game::Building::FromEntity(building)->CashMachine()->GetAccount(kind);
    }
    // A cash machine keeps its gold in two accounts, and a collection has to empty both.
    static float Gold(xEntity::eEntity* building) {
        return Account(building, 0).Get(Game::TreasureKeeper::MONEY) + Account(building, 1).Get(Game::TreasureKeeper::MONEY);
    }
    static float RedGold() { return Red().Get(Game::TreasureKeeper::MONEY); }
};

TEST_F(SpellCastingTest, DamageFollowsTheDefenceAndNeverHeals) {
    const auto& bolt = AddSpell("bolt", "enemy", 0.0f, 10, "<Blocks><DamageBlock><f_strength>30</f_strength></DamageBlock></Blocks>");
    struct Case {
        float defence;
        float health;
    };
    // Without defence the whole 30 is lost, 100 to 70. At 500 nothing is left of the damage, and
    // at 600 the result must stay there and not turn into a gain.
    for (const Case& c : {Case{0.0f, 70.0f}, Case{500.0f, 100.0f}, Case{600.0f, 100.0f}}) {
        // The value is shared by the test's defence modules, so it is set before the soldier is
        // spawned and hit.
        MagicTest::DefenceModule::defence = c.defence;
        xEntity::eEntity* enemy = SpawnOf("soldier", "blue");
        auto context = Context("red", {enemy});
        EXPECT_TRUE(bolt.Apply(context));
        EXPECT_FLOAT_EQ(HealthOf(enemy), c.health) << "defence " << c.defence;
    }
    // The defence is still 600 from the last case, but the bank has no module to apply it and
    // loses the full 30.
    xEntity::eEntity* bank = SpawnOf("bank", "blue");
    auto context = Context("red", {bank});
    EXPECT_TRUE(bolt.Apply(context));
    EXPECT_FLOAT_EQ(HealthOf(bank), 70.0f) << "without a role-playing module the whole strength, as damage";
}

TEST_F(SpellCastingTest, AHitTellsTheWorldAndTheTarget) {
    // 150 is more than the soldier's 100 health, so this single hit kills.
    const auto& bolt = AddSpell("bolt", "enemy", 0.0f, 10,
                                "<s_target_gfx>hit_fx</s_target_gfx><Blocks><DamageBlock><f_strength>150</f_strength></DamageBlock></Blocks>");
    xEntity::eEntity* wounded = SpawnOf("soldier", "blue");
    xEntity::eEntity* inside = SpawnOf("soldier_inside", "blue");
    KingdomsTest::EventRecorder hits({7000072});
    auto context = Context("red", {wounded, inside});
    ASSERT_TRUE(bolt.Apply(context));
    // Two targets but one event: the unit inside a building raises none.
    EXPECT_EQ(hits.received.size(), 1u);
    // The killing blow is logged as killed alone, with no hurt notification before it.
    EXPECT_EQ(LogOf(wounded), std::vector<unsigned>{Game::Death::NC_KILLED}) << "health at 0";
    EXPECT_EQ(Linked(wounded), std::vector<std::string>{"hit_fx@root"}) << "the visual on the root bone";
    EXPECT_FLOAT_EQ(HealthOf(inside), 100.0f) << "a unit in a building is never hit";
    EXPECT_TRUE(Linked(inside).empty());
}

TEST_F(SpellCastingTest, APerkGoesToEveryTargetButAUnitInABuilding) {
    Game::PerksDB perks;
    perks.LoadFromRoot(UnitsTest::Document(R"(<Perks><Perk><s_name>mark</s_name><f_liveTime>60</f_liveTime>
        <Effect><s_type>meleeskill</s_type><f_value>3</f_value></Effect></Perk></Perks>)")->GetRoot());
    Game::PerksDB::SetInstance(&perks);
    const auto& curse = AddSpell("curse", "enemy", 5.0f, 0, "<Blocks><PerkBlock><s_perkName>mark</s_perkName></PerkBlock></Blocks>");
    xEntity::eEntity* enemy = SpawnOf("soldier", "blue");
    xEntity::eEntity* inside = SpawnOf("soldier_inside", "blue");
    auto context = Context("red", {enemy, inside});
    EXPECT_TRUE(curse.Apply(context));
    EXPECT_EQ(Game::RPGModule::Find(enemy)->GetPerks().size(), 1u);
    EXPECT_TRUE(Game::RPGModule::Find(inside)->GetPerks().empty());
    // The instance points at the local perks, so it has to be cleared before they go out of scope.
    // The checks above are EXPECT, which carry on after a failure; a failing ASSERT would leave
    // the test before this line.
    Game::PerksDB::SetInstance(nullptr);
}

TEST_F(SpellCastingTest, AHealBelowTheStepSendsNothing) {
    xEntity::eEntity* own = SpawnOf("soldier", "red");
    Game::GetHealthExtender(own)->SetValue(50.0f);
    // Setting the health may log a notification of its own, which must not count in the checks
    // below.
    LogOf(own).clear();
    KingdomsTest::EventRecorder hits({7000072});
    Game::Magic::ChangeHealth(own, 2, 0.00001f);
    EXPECT_FLOAT_EQ(HealthOf(own), 50.0f);
    // The float comparison allows about 0.000015 at 50, more than the change asked for, so the
    // empty log is what shows that nothing was done.
    EXPECT_TRUE(LogOf(own).empty());
    const auto& heal = AddSpell("heal", "friend", 0.0f, 0, "<Blocks><HealBlock><f_strength>20</f_strength></HealBlock></Blocks>");
    auto context = Context("red", {own});
    ASSERT_TRUE(heal.Apply(context));
    EXPECT_FLOAT_EQ(HealthOf(own), 70.0f);
    EXPECT_EQ(LogOf(own), std::vector<unsigned>{Game::Death::NC_HURT}) << "a heal tells the health too";
    EXPECT_TRUE(hits.received.empty()) << "no loss, no hit event";
}

TEST_F(SpellCastingTest, CollectionEmptiesTheMachinesIntoTheCastersCastle) {
    const auto& tax = AddSpells("<Spell><s_name>tax</s_name>"
                                "<conditions><s_target>any</s_target><f_area>10</f_area><f_culldownTime>30</f_culldownTime></conditions>"
                                "<Blocks><CollectMoneyOffPercent><f_percent>20</f_percent></CollectMoneyOffPercent>"
                               "<BldMoneyPercentMulti><f_percent>15</f_percent></BldMoneyPercentMulti></Blocks></Spell>");
    xEntity::eEntity* bank = SpawnOf("bank", "blue");
    xEntity::eEntity* other = SpawnOf("bank", "red");
    xEntity::eEntity* keep = SpawnOf("keep", "red");
    // Ties the castle's cash machine to the red kingdom, so that gold brought to the castle shows
    // up in RedGold.
    Game::Building::FromEntity(keep)->CashMachine()->Bind(K("red"));
    Account(bank, 0).Set(Game::TreasureKeeper::MONEY, 60.0f);
    Account(bank, 1).Set(Game::TreasureKeeper::MONEY, 40.0f);
    Account(other, 0).Set(Game::TreasureKeeper::MONEY, 100.0f);
    Red().SetTreasure(Game::TreasureKeeper::MONEY, 1000.0f);

    // With the last field true the cast fills in the two sums and leaves the world as it is.
    MoneyPreview preview{0.0f, 0.0f, true};
    auto context = Context("red", {bank, keep, other});
    ASSERT_TRUE(tax.Apply(context, &preview));
    // 60 + 40 from the blue bank and 100 from the red one. The castle is a target too, but the
    // 1000 in the treasury it is bound to is not collected.
    EXPECT_FLOAT_EQ(preview.collected, 200.0f);
    // 20 percent is taken off on the way: 200 x 0.8 = 160.
    EXPECT_FLOAT_EQ(preview.received, 160.0f);
    EXPECT_FLOAT_EQ(Gold(bank), 100.0f) << "a preview moves nothing";
    EXPECT_FLOAT_EQ(RedGold(), 1000.0f);
    EXPECT_FLOAT_EQ(Red().GetMoneyPercent(), 0.0f) << "nor sets the money percent";

    // The same context without a preview does the real thing. The accounts are still full, so the
    // sums are those of the preview.
    ASSERT_TRUE(tax.Apply(context));
    EXPECT_FLOAT_EQ(Gold(bank), 0.0f);
    EXPECT_FLOAT_EQ(Gold(other), 0.0f);
    EXPECT_FLOAT_EQ(RedGold(), 1160.0f) << "0.8 of the 200 into the castle, the treasury";
    EXPECT_FLOAT_EQ(Red().GetMoneyPercent(), 15.0f);

    Account(bank, 0).Set(Game::TreasureKeeper::MONEY, 50.0f);
    // The castle still stands in the world but is not among the targets, and it receives gold only
    // as a target: the 50 leave the bank and arrive nowhere.
    auto withoutCastle = Context("red", {bank});
    ASSERT_TRUE(tax.Apply(withoutCastle));
    EXPECT_FLOAT_EQ(Gold(bank), 0.0f) << "without the caster's castle the gold is lost";
    EXPECT_FLOAT_EQ(RedGold(), 1160.0f);
}

TEST_F(SpellCastingTest, APreviewOnlyCastChangesNothing) {
    const auto& all = AddSpell("all", "any", 10.0f, 0,
                               "<Blocks><DamageBlock><f_strength>30</f_strength></DamageBlock>"
                               "<UnitSpawn><s_name>soldier</s_name></UnitSpawn></Blocks>");
    xEntity::eEntity* enemy = SpawnOf("soldier", "blue");
    // Counted after the enemy is spawned, so one more entity at the end could only be a summoned
    // one.
    const std::size_t entities = xScene::eScene::the->World().Entities().size();
    MoneyPreview preview{0.0f, 0.0f, true};
    auto context = Context("red", {enemy}, Vec3(20.0f, 20.0f, 0.0f));
    EXPECT_TRUE(all.Apply(context, &preview));
    EXPECT_FLOAT_EQ(HealthOf(enemy), 100.0f);
    EXPECT_EQ(xScene::eScene::the->World().Entities().size(), entities) << "nothing summoned";
}

TEST_F(SpellCastingTest, ASummonedUnitServesTheCasterForItsLifeTime) {
    const auto& call = AddSpell("call", "any", 0.0f, 0, "<Blocks><UnitSpawn><s_name>soldier</s_name><f_liveTime>5</f_liveTime></UnitSpawn></Blocks>");
    // Set before the cast, because the log is later compared with exactly this one code.
    WorldModelTest::NotifyLog::Codes() = {Game::SoftDeleter::NC_SOFT_DELETE_DUE};
    const std::size_t entities = xScene::eScene::the->World().Entities().size();
    auto context = Context("red", {}, Vec3(20.0f, 20.0f, 0.0f));
    ASSERT_TRUE(call.Apply(context));
    ASSERT_EQ(xScene::eScene::the->World().Entities().size(), entities + 1);
    // The new entity stands last in the list; the count checked just above makes sure that there
    // is exactly one.
    xEntity::eEntity* summoned = xScene::eScene::the->World().Entities().back();
    EXPECT_EQ(Game::EntityNationality::Find(summoned)->GetFatherland().GetName(), eTag("red"));
    // The life time runs from the cast, so the clock is read here. Stopping at 4.9 s and at 5.1 s
    // leaves 100 ms on either side of the 5 s, so the test does not depend on a quant ending
    // exactly there.
    const uint32_t start = eQuantImpl::current;
    while (eQuantImpl::current - start < 4900) Quant();
    EXPECT_TRUE(LogOf(summoned).empty());
    while (eQuantImpl::current - start < 5100) Quant();
    EXPECT_EQ(LogOf(summoned), std::vector<unsigned>{Game::SoftDeleter::NC_SOFT_DELETE_DUE}) << "soft-deleted after 5 s";

    // The capture has to exist before the cast that prints the message.
    xConsole::eCapture console;
    const auto& ghost = AddSpell("ghost", "any", 0.0f, 0, "<Blocks><UnitSpawn><s_name>No\\Such_Unit</s_name></UnitSpawn></Blocks>");
    EXPECT_TRUE(ghost.Apply(context)) << "the rest of the cast goes on";
    // The message shows the id in its normal form: No\Such_Unit has become lower case, with a
    // forward slash.
    EXPECT_NE(console.Text().find("Magic can't spawn entity with RawId=no/such_unit\""), std::string::npos) << console.Text();
}

}  // namespace
