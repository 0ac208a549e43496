// The role-playing module: the unit type record found in the unit parameter table by the entity's
// name, the getters over record, randomization, hero growth and cash, the class randomization
// drawn from the synchronised generator, the stat events and the saved blocks.
#include "Game/RPG/RPGModule.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/EntityExtenders/WorldModelFixture.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/Units/RPGParamsDB.h"
#include "Game/Units/TableText.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/SetRegistry.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/entity/Notify.h"
#include "support/SdlRoundTrip.h"
#include "txml/Node.h"

namespace {

using Game::RPGModule;

// The class "hero" is what makes a module draw its offsets and grow its health with the level;
// kUnit lacks it and serves as the counterpart with the same kind of record.
constexpr const char* kHero = R"({extenders {"entityclasses" "unit" "hero"} {"level"} {"rpgmodule"}})";
constexpr const char* kUnit = R"({extenders {"entityclasses" "unit"} {"rpgmodule"}})";

// Modules look up their record by the entity's name, so the ids spawned in the tests must match
// the types in this table. The odd values aim at limits: guard's small damage and negative
// defence, and the strength of -2 that a hero's offset has to lift.
class RPGModuleTest : public WorldModelTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        xRnd::Reset();
        Game::RegisterRPG();
        table.LoadFromRoot(UnitsTest::Document(R"(<P><G>
            <Unit type="knight" strength="12"/>
            <Unit type="hero" stamina="10" maxHealth="50"/>
            <Unit type="guard" stamina="10" maxHealth="50" strength="0.1" dps_hth="0.2" defence_hth="-5"/>
            <Unit type="weakling" strength="-2"/>
            <Unit type="weakhero" strength="-2" agility="3" intellect="7" stamina="1"/>
            </G></P>)")->GetRoot());
        // The table must be installed before anything is spawned, because the modules take their
        // record from it.
        Game::RPGParamsDB::SetInstance(&table);
    }
    void TearDown() override {
        // The table is a member of the fixture, so the global pointer to it is cleared before the
        // fixture goes.
        Game::RPGParamsDB::SetInstance(nullptr);
        xRnd::Reset();
        WorldFixture::TearDown();
    }
    // Gives null when the spawned entity has no module. The module belongs to its entity, not to
    // the caller.
    RPGModule* SpawnModule(const std::string& id, const char* definition) {
        Define(id, definition);
        return RPGModule::Find(Spawn(id));
    }
    // The order is strength, agility, intellect, stamina; the list of bases in the drawing test
    // follows it index by index.
    static std::array<float, 4> Offsets(const RPGModule& m) {
        const Game::EffectorParams& x = m.GetClassRandomization();
        return {x.GetStrength(), x.GetAgility(), x.GetIntellect(), x.GetStamina()};
    }
    Game::RPGParamsDB table;
};

// The two knights must share one record, so the pointers are compared and not just the values.
// Squire is missing from the table and gets null, which is a valid state for a module.
TEST_F(RPGModuleTest, AUnitKeepsTheRecordOfItsType) {
    Define("knight", R"({extenders {"rpgmodule"}})");
    Define("squire", R"({extenders {"rpgmodule"}})");
    const Game::RPGModule* knight = Game::RPGModule::Find(Spawn("knight"));
    ASSERT_NE(knight, nullptr);
    ASSERT_NE(knight->GetUnitTypeRecord(), nullptr);
    EXPECT_EQ(knight->GetUnitTypeRecord()->strength, 12.0f);
    EXPECT_EQ(Game::RPGModule::Find(Spawn("knight"))->GetUnitTypeRecord(), knight->GetUnitTypeRecord());
    EXPECT_EQ(Game::RPGModule::Find(Spawn("squire"))->GetUnitTypeRecord(), nullptr) << "a type without a record";
}

TEST_F(RPGModuleTest, TheGettersCombineRecordGrowthAndCash) {
    RPGModule* hero = SpawnModule("hero", kHero);
    RPGModule* guard = SpawnModule("guard", kUnit);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(guard, nullptr);
    // The spawn has drawn random offsets, and one in stamina would shift the expected health, so
    // they are set to zero first.
    hero->SetClassRandomization(0.0f, 0.0f, 0.0f, 0.0f);
    struct Case {
        const char* what;
        float got;
        float expected;
    };
    // Hero and guard share stamina 10 and maxHealth 50: the guard gets the plain sum of 60, the
    // hero 60 x 3 x 1.2 = 216. Guard's damage is 0.1 + 0.2 = 0.3 before the lower limit applies.
    // The getters run while this array is built, before the tunable below changes.
    const Case cases[] = {
        {"hero of level 1: (10 + 50) x (1 + 2) x 1.2", hero->GetMaxHealth(), 216.0f},
        {"non-hero, same values", guard->GetMaxHealth(), 60.0f},
        {"dps summing to 0.3 is raised to zqMinDPS", guard->GetDPS(0), 1.0f},
        {"negative defence reads 0", guard->GetDefence(0), 0.0f},
        {"a kind out of range reads 0 defence", guard->GetDefence(3), 0.0f},
        {"movement of an empty cash", guard->GetMovement(), 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.what;

    // With the factor at 2 the same hero has 60 x 3 x 2 = 360, without being spawned again.
    // ResetAll() then restores the tunables so that other tests see their defaults.
    xSet::Find("zqManaAndHealthGrowLevelFactor")->SetText("2");
    EXPECT_NEAR(hero->GetMaxHealth(), 360.0f, 1e-4f) << "the tunable is read at each use";
    xSet::ResetAll();
}

// Strength and defence events add to the cash, movement events multiply: 0.1 + 2 = 2.1, -5 + 7 =
// 2, 1 x 1.5 = 1.5. So a movement change is undone by sending its reciprocal, not its negative.
// The defence event for kind 5 must leave kind 0 alone.
TEST_F(RPGModuleTest, StatEventsChangeTheCashAndTheGetters) {
    RPGModule* guard = SpawnModule("guard", kUnit);
    ASSERT_NE(guard, nullptr);
    eEvent(Game::EffectorParams::EV_STRENGTH, new Game::StatChangedEventData(2.0f)).Send(guard);
    eEvent(Game::EffectorParams::EV_MOVEMENT, new Game::StatChangedEventData(1.5f)).Send(guard);
    eEvent(Game::EffectorParams::EV_DEFENCE, new Game::StatChangedEventData(7.0f, 0)).Send(guard);
    eEvent(Game::EffectorParams::EV_DEFENCE, new Game::StatChangedEventData(7.0f, 5)).Send(guard);
    EXPECT_NEAR(guard->GetStrength(), 2.1f, 1e-5f);
    EXPECT_NEAR(guard->GetDPS(0), 2.0f + 0.1f + 0.2f, 1e-5f) << "strength counts in hand-to-hand damage";
    EXPECT_NEAR(guard->GetMovement(), 1.5f, 1e-5f);
    EXPECT_NEAR(guard->GetDefence(0), 2.0f, 1e-5f);
    eEvent(Game::EffectorParams::EV_MOVEMENT, new Game::StatChangedEventData(1.0f / 1.5f)).Send(guard);
    EXPECT_NEAR(guard->GetMovement(), 1.0f, 1e-5f);
}

TEST_F(RPGModuleTest, AHeroDrawsItsOffsetsOnceFromTheSynchronisedGenerator) {
    xRnd::synced.SetState(12345u);
    // A copy taken before the spawn replays the numbers the hero will draw without advancing the
    // real generator, whose counter is checked.
    xRnd::eGenerator predicted = xRnd::synced;
    const std::array<float, 4> bases = {-2.0f, 3.0f, 7.0f, 1.0f};
    RPGModule* hero = SpawnModule("weakhero", kHero);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(xRnd::synced.Counter(), 4u);
    const std::array<float, 4> offsets = Offsets(*hero);
    for (int i = 0; i < 4; ++i) {
        // The remainder 0 to 10 becomes an offset of -5 to 5. The cast comes before the
        // subtraction, as unsigned arithmetic would wrap below zero.
        const int drawn = static_cast<int>(predicted.Next() % 11u) - 5;
        // The offset must keep the statistic at 1 or more, so its lower limit is 1 - base: 3 for
        // strength -2, -2 for agility 3, 0 for stamina 1. For intellect 7 it is -6, below any
        // draw, so the drawn value stands.
        const int lowest = static_cast<int>(1.0f - bases[i]);
        EXPECT_EQ(offsets[i], static_cast<float>(std::max(drawn, lowest))) << "statistic " << i;
    }
    EXPECT_GE(offsets[0], 3.0f) << "a base strength of -2 keeps strength at least 1";

    EXPECT_NE(SpawnModule("weakling", kUnit), nullptr);
    EXPECT_EQ(xRnd::synced.Counter(), 4u) << "a non-hero draws nothing";

    // Loading must take the offsets from the saved block. A new draw would change the hero and
    // also move the shared generator, which peers in step cannot afford.
    const std::string saved = Store(hero->Owner());
    EXPECT_NE(saved.find("unitclassrandomization"), std::string::npos);
    RPGModule* loaded = RPGModule::Find(Load(saved));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(xRnd::synced.Counter(), 4u) << "a loaded randomization draws nothing";
    EXPECT_EQ(Offsets(*loaded), offsets);
}

TEST_F(RPGModuleTest, TwoPeersFromOneSeedDrawTheSameOffsets) {
    struct Peer {
        std::array<float, 4> first, second;
        uint32_t counter;
    };
    // Stands in for one peer. Registration, definitions and seed are set up again after
    // ResetAll(), so both runs start alike, and the heroes are spawned in the same order, which
    // decides who gets which numbers. Two heroes with four draws each give the counter of 8.
    auto run = [&] {
        ResetAll();
        Game::RegisterRPG();
        xRnd::Reset();
        xRnd::synced.SetState(777u);
        Define("hero", kHero);
        Define("weakhero", kHero);
        Peer peer;
        peer.first = Offsets(*RPGModule::Find(Spawn("hero")));
        peer.second = Offsets(*RPGModule::Find(Spawn("weakhero")));
        peer.counter = xRnd::synced.Counter();
        return peer;
    };
    const Peer a = run();
    const Peer b = run();
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
    EXPECT_EQ(a.counter, 8u);
    EXPECT_EQ(a.counter, b.counter);
}

TEST_F(RPGModuleTest, AModuleWithCashOffsetsAndCountersPassesStoreLoadStoreAgainstItsDefinition) {
    RPGModule* hero = SpawnModule("hero", kHero);
    ASSERT_NE(hero, nullptr);
    // The definition's own entity holds the module that the save is compared with.
    const RPGModule* prototype = RPGModule::Find(xEntity::xRaw::eId("hero").Entity());
    ASSERT_NE(prototype, nullptr);
    eEvent(Game::EffectorParams::EV_FREQUENCY_FACTOR, new Game::StatChangedEventData(0.8f)).Send(hero);
    // The fourth argument is the intellect, as the check at the end shows, so the order here
    // differs from that of Offsets().
    hero->SetClassRandomization(1.0f, -2.0f, 0.0f, 3.0f);
    // A module made from the prototype without a spawn, so its offsets and cash can come from
    // nowhere but the loaded text.
    RPGModule fresh;
    fresh.MakeInstance(prototype, 0);
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        *hero, fresh, [prototype](RPGModule& x, xIo::xSdl::eWriter& w) { x.Store(w, prototype); },
        [](RPGModule& x, xIo::xSdl::eReader& r) { x.Load(r); }, &text));
    EXPECT_NE(text.find("unitclassrandomization"), std::string::npos) << text;
    EXPECT_FLOAT_EQ(fresh.GetClassRandomization().GetIntellect(), 3.0f);
}

// Goes through the whole entity rather than the module alone. The equal texts also cover the
// offsets drawn at the spawn, which the test does not know beforehand.
TEST_F(RPGModuleTest, TheModuleSurvivesStoreLoadStore) {
    RPGModule* hero = SpawnModule("hero", kHero);
    ASSERT_NE(hero, nullptr);
    eEvent(Game::EffectorParams::EV_AGILITY, new Game::StatChangedEventData(4.0f)).Send(hero);
    eEvent(Game::EffectorParams::EV_DPS, new Game::StatChangedEventData(1.5f, 2)).Send(hero);
    const std::string first = Store(hero->Owner());
    EXPECT_NE(first.find("effectorcash"), std::string::npos);
    RPGModule* loaded = RPGModule::Find(Load(first));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Store(loaded->Owner()), first);
    EXPECT_FLOAT_EQ(loaded->GetCash().GetAgility(), 4.0f);
    EXPECT_FLOAT_EQ(loaded->GetCash().GetDPS(2), 1.5f);
}

TEST_F(RPGModuleTest, TheCashPageAddsAnEditOnceAndTheClassPageTellsEveryStatistic) {
    Utility::RegisterEntityExtender<WorldModelTest::NotifyLog>();
    // The log listens to the codes 59 to 67, which are the ones the class page sends.
    WorldModelTest::NotifyLog::Codes() = {59, 60, 61, 62, 63, 64, 65, 66, 67};
    RPGModule* guard = SpawnModule("guard", R"({extenders {"entityclasses" "unit"} {"rpgmodule"} {"notify_log"}})");
    ASSERT_NE(guard, nullptr);
    auto* log = xEntity::Extender<WorldModelTest::NotifyLog>(guard->Owner());
    ASSERT_NE(log, nullptr);
    std::vector<std::pair<unsigned, float>> told;
    // The log gets notifies of several kinds; the cast keeps those that carry a statistic's value.
    log->onNotify = [&](xEntity::eNotify& notify) {
        if (const auto* stat = dynamic_cast<const Game::StatNotify*>(&notify)) told.emplace_back(stat->Code(), stat->value);
    };

    // The edit goes to the cash, while the getter adds the record's 0.1, hence 5 and 5.1 below.
    // Strength counts in hand-to-hand damage, so a damage notify follows the one for strength.
    EXPECT_TRUE(xDda::EditValue(*guard, xDda::MakePath({"cash", "strength"}), xDda::eValue::Of(5.0f)));
    EXPECT_FLOAT_EQ(guard->GetCash().GetStrength(), 5.0f) << "the edit reaches the cash once";
    EXPECT_NEAR(guard->GetStrength(), 5.1f, 1e-5f);
    // The class page, handled first, told the old values; the edit then tells the new strength.
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[told.size() - 2].first, RPGModule::NC_STRENGTH);
    EXPECT_NEAR(told[told.size() - 2].second, 5.1f, 1e-5f);
    EXPECT_EQ(told.back().first, RPGModule::NC_DPS);

    // Cleared so that the codes collected below come from showing the page and not from the edit.
    told.clear();
    const xDda::ePage page = xDda::ShowPage(*guard);
    EXPECT_NE(page.Find(xDda::MakePath({"cash", "strength"})), nullptr);
    std::vector<unsigned> codes;
    for (const auto& [code, value] : told) codes.push_back(code);
    // Codes 65 and 66 come three times in a row, the others once, which makes 13 notifies for nine
    // codes.
    EXPECT_EQ(codes, (std::vector<unsigned>{59, 60, 61, 62, 63, 64, 65, 65, 65, 66, 66, 66, 67}))
        << "the open class page tells every statistic in order";
}

// A mover whose walk is faster than the base mover's.
class FastMover : public Game::AI::eIMover {
public:
    static constexpr const char* NAME = "fast_mover";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new FastMover; }
    // Mode 0 is the walk. The other modes answer 9 so that a base speed taken from the wrong mode
    // would show.
    float GetSpeed(int mode) const override { return mode == 0 ? 2.5f : 9.0f; }
};

TEST_F(RPGModuleTest, TheBaseSpeedIsTheMoversWalkWhenTheUnitSpawns) {
    Utility::RegisterEntityExtender<FastMover>();
    // The mover is listed after the module, so the speed must be found whichever of the two comes
    // first in the definition. Neither walker nor statue has a record in the table, and the base
    // speed does not need one.
    EXPECT_FLOAT_EQ(SpawnModule("walker", R"({extenders {"rpgmodule"} {"fast_mover"}})")->GetBaseSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(SpawnModule("statue", kUnit)->GetBaseSpeed(), 1.0f) << "without a mover";
}

}  // namespace
