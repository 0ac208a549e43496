// Health: the change event and what it reports, the locks, a new maximum for units and
// buildings, the statistics of the role-playing module, the data-definition page and the saved
// form against the definition.
#include "Game/EntityExtenders/Health.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/EntityExtenders/ValueChangedEventData.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/PageRequest.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Manager.h"
#include "engine/io/Sdl/Format.h"

namespace {

using Game::Health;
using KingdomsTest::EventRecorder;

// Drives the health extender through its setters, the data-definition page and loaded text blocks,
// then compares value, bounds and the changes its event reported. The fixture defines a soldier at
// 50 of 100, so clamping and scaling both show in the numbers, a hall that differs only by its
// building extender, and a hero whose maximum comes from a role-playing module. That module reads
// the static FixedModule::maxHealth, so a test sets it before it spawns the entity. One recorder
// gathers the changes for the whole test, so a test clears the list before a step it wants to look
// at alone.
class HealthTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Define("soldier", "{extenders {\"health\" {value_new {max 100.0} {current 50.0}}}}");
        Define("hall", "{extenders {\"building\"} {\"health\" {value_new {max 100.0} {current 50.0}}}}");
        Define("hero", "{extenders {\"fixed_rpgmodule\"} {\"health\" {value_new {max 100.0}}}}");
    }
    // Dereferences the lookup without a check, so it is only for entities whose definition has a
    // health extender.
    static Health& Of(xEntity::eEntity* entity) { return *Game::FindExtender<Health>(entity); }
    // The changes reported by 7000335 for the entity.
    std::vector<float> changes;
    // Declared after the list it fills, so the list exists before the handler can run and is
    // destroyed after the recorder.
    EventRecorder recorder{{Health::EV_HEALTH_CHANGED}, [this](const eEvent& e) {
                               const auto* data = e.DataAs<Game::ValueChangedEventData>();
                               ASSERT_NE(data, nullptr);
                               changes.push_back(data->change);
                           }};
};

TEST_F(HealthTest, AChangeReportsWhatWasAskedAndTheValueStaysInItsBounds) {
    xEntity::eEntity* soldier = Spawn("soldier");
    Health& health = Of(soldier);
    ASSERT_EQ(health.GetValue(), 50.0f);
    // Asks for 110 while at 50: the event says 60, the value stops at 100. The second call asks
    // for 110 while at 100 and reports 10 although the value does not move.
    health.SetValue(health.GetMax() + 10.0f);  // full, then healed by 10 more
    health.SetValue(health.GetMax() + 10.0f);
    EXPECT_EQ(health.GetValue(), 100.0f);
    health.SetValue(100.0f);
    EXPECT_EQ(changes, (std::vector<float>{60.0f, 10.0f})) << "the requested change, not the clamped one; equal is silent";

    changes.clear();
    health.Add(-30.0f);
    // Add limits the target before it takes the difference: 70 - 500 becomes 0, so the event says
    // -70. SetValue reports the unclamped request instead.
    health.Add(-500.0f);
    EXPECT_EQ(health.GetValue(), 0.0f);
    EXPECT_EQ(changes, (std::vector<float>{-30.0f, -70.0f})) << "Add clamps first";
}

TEST_F(HealthTest, LockedHealthIgnoresChangesButNotItsBounds) {
    for (const char* lock : {"local", "global"}) {
        SCOPED_TRACE(lock);
        // Each pass needs its own soldier, because the lock and the lowered maximum of the pass
        // before would otherwise carry over.
        xEntity::eEntity* soldier = Spawn("soldier");
        Health& health = Of(soldier);
        std::string(lock) == "local" ? health.SetLocalLock(true) : health.SetGlobalLock(true);
        changes.clear();
        health.SetValue(10.0f);
        health.Add(-5.0f);
        // Under a lock the whole call is dropped, bounds included. The later 20 proves it: 50 /
        // 100 * 40 works out only if the maximum was still 100.
        health.SetBounds(Utility::ValueBounds<float>(1.0f, 0.0f, 5.0f));
        EXPECT_EQ(health.GetValue(), 50.0f);
        EXPECT_TRUE(changes.empty()) << "no event";
        // Scaling to a new maximum passes the lock, so a locked unit still keeps its share of
        // health.
        health.SetMax(40.0f);
        EXPECT_EQ(health.GetMax(), 40.0f) << "the maximum still changes";
        EXPECT_EQ(health.GetValue(), 20.0f);
    }
}

TEST_F(HealthTest, SetBoundsReportsTheNewValueAgainstTheOldInTheNewBounds) {
    Health& health = Of(Spawn("soldier"));
    const Utility::ValueBounds<float> same = health.GetBounds();
    // Giving the extender its own bounds back counts as no change and stays silent.
    health.SetBounds(same);
    EXPECT_TRUE(changes.empty());
    // The arguments are value, minimum, maximum. The value 10 lies below the minimum of 20 on
    // purpose, to show how the event's number is limited.
    health.SetBounds(Utility::ValueBounds<float>(10.0f, 20.0f, 100.0f));
    EXPECT_EQ(health.GetBounds(), Utility::ValueBounds<float>(10.0f, 20.0f, 100.0f)) << "copied as given";
    EXPECT_EQ(changes, (std::vector<float>{20.0f})) << "10 - 50 = -40, held in 20..100";
}

TEST_F(HealthTest, ANewMaximumKeepsAUnitsShareAndABuildingsValue) {
    Health& unit = Of(Spawn("soldier"));
    Health& building = Of(Spawn("hall"));
    // The unit goes from 50 of 100 to 100 of 200, while the building keeps its 50 and is then only
    // a quarter full.
    unit.SetMax(200.0f);
    building.SetMax(200.0f);
    EXPECT_EQ(unit.GetValue(), 100.0f);
    EXPECT_EQ(building.GetValue(), 50.0f);
    EXPECT_TRUE(changes.empty()) << "a new maximum sends nothing";

    // A maximum of nothing is reported and still applied.
    xDebug::eCapture reports;
    unit.SetMax(0.0f);
    EXPECT_EQ(unit.GetMax(), 0.0f);
    // A fatal assertion, since the lines below index the first report and would read past an empty
    // list.
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(reports.Errors()[0].text, "Max health for entity \"soldier\" not set. Check \"rpg_params.xml\" for errors.");
    // The line number is part of the expected report, so it has to stay 260 even when the
    // reporting code moves.
    EXPECT_EQ(reports.Errors()[0].line, 260);
    // From a maximum of nothing there is no share to keep: reported, and no NaN.
    reports.Clear();
    // The unit now has 0 of 0, and a share of 0 / 0 would be NaN. The new maximum is taken and the
    // value stays 0.
    unit.SetMax(80.0f);
    EXPECT_EQ(unit.GetValue(), 0.0f);
    EXPECT_FALSE(std::isnan(unit.GetValue()));
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0].text, "Max health for entity \"soldier\" was 0.0: its health is not scaled to the new maximum");
}

TEST_F(HealthTest, AUnitTakesItsModulesMaximumOnSpawnAndAtEveryLevelButABuildingDoesNot) {
    WorldModelTest::FixedModule::maxHealth = 300.0f;
    // Has both a building extender and a module, so it shows which of the two decides the maximum.
    Define("keep", "{extenders {\"building\"} {\"fixed_rpgmodule\"} {\"health\" {value_new {max 100.0}}}}");
    xEntity::eEntity* hero = Spawn("hero");
    EXPECT_EQ(Of(hero).GetMax(), 300.0f);
    // The hero's definition gives 100 and no current value, so it is full before the module's 300
    // arrives and full after it.
    EXPECT_EQ(Of(hero).GetValue(), 300.0f);
    Of(hero).SetValue(150.0f);
    WorldModelTest::FixedModule::maxHealth = 400.0f;
    // The notification is sent by hand, as the hero has no level extender. Health then asks the
    // module again: 150 of 300 becomes 200 of 400.
    Game::LevelChangedNotify(2, false).Send(hero);
    EXPECT_EQ(Of(hero).GetValue(), 200.0f) << "half before, half after";
    EXPECT_EQ(Of(Spawn("keep")).GetMax(), 100.0f) << "buildings keep their definition's maximum";
    EXPECT_EQ(Of(Spawn("soldier")).GetMax(), 100.0f) << "without a module the maximum stays";
}

// A restored game's health is the one saved: scaling it to the module's maximum again, even an
// equal one, moved it by a rounding step (11.004228 of 36 came back as 11.004229), and a resumed
// game parted from the one that went on.
TEST_F(HealthTest, ARestoredUnitKeepsItsSavedHealthToTheLastBitOnSpawn) {
    WorldModelTest::FixedModule::maxHealth = 36.0f;
    // DisableSpawn leaves the entity created but not yet spawned, so the saved block can be loaded
    // first and the spawn step run afterwards under the restoring manager.
    xEntity::eEntity* hero = xEntity::eSpawn(xEntity::xRaw::eId("hero")).World(&xScene::eScene::the->World()).DisableSpawn();
    ASSERT_NE(hero, nullptr);
    LoadInto(Of(hero), "{value_new {max 36.0} {current 11.004228}}");
    {
        xScene::eManager restoring(xScene::eManager::MODE_RESTORE);
        // The restore mode is seen through this global pointer. It must be set back to null before
        // the local manager goes out of scope, or it would point to a destroyed object.
        xScene::WorkingManager = &restoring;
        hero->Spawn();
        xScene::WorkingManager = nullptr;
    }
    EXPECT_EQ(Of(hero).GetMax(), 36.0f);
    // An exact comparison on purpose: a tolerant one would accept the single rounding step this
    // test is about.
    EXPECT_EQ(Of(hero).GetValue(), 11.004228f);
    EXPECT_EQ(Of(Spawn("hero")).GetMax(), 36.0f) << "outside a restore the module's maximum";
}

TEST_F(HealthTest, TheMissingGetterNamesTheEntityAndTheSource) {
    Define("rock", "{radius 1.0}");
    xEntity::eEntity* rock = Spawn("rock");
    xDebug::eCapture reports;
    // The rock's definition has no extenders at all, so the getter has to report the entity and
    // throw instead of returning null.
    EXPECT_THROW(Game::GetHealthExtender(rock), Game::EMissingExtender);
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(reports.Errors()[0].file, "EntityExtenders/Health");
    EXPECT_EQ(reports.Errors()[0].line, 95);
    EXPECT_EQ(reports.Errors()[0].text, "entity{name = 'rock', id = '" + std::to_string(rock->ActorId()) +
                                            "'} - Cannot find 'Health' extender. Check '.def' file for errors: expression "
                                            "failed: extender != NULL");
    EXPECT_EQ(Game::GetHealthExtender(Spawn("soldier"))->GetMax(), 100.0f);
}

TEST_F(HealthTest, ThePageWidensTheBoundsForAValueAndTheLocksHoldIt) {
    Health& health = Of(Spawn("soldier"));
    const xDda::ePage page = xDda::ShowPage(health);
    ASSERT_EQ(page.rows.size(), 3u);
    EXPECT_EQ(page.rows[0].name, "value");
    EXPECT_EQ(page.rows[2].name, "max");
    // Editing the value to 150 raises the maximum along with it instead of clamping the value to
    // 100.
    ASSERT_TRUE(xDda::EditValue(health, xDda::MakePath({"value"}), xDda::eValue::Of(150.0f)));
    EXPECT_EQ(health.GetMax(), 150.0f);
    EXPECT_EQ(health.GetValue(), 150.0f);
    // A minimum above both the value and the maximum pushes them up to 200. The edit of the
    // maximum to 20 then pulls all three down the same way.
    ASSERT_TRUE(xDda::EditValue(health, xDda::MakePath({"min"}), xDda::eValue::Of(200.0f)));
    EXPECT_EQ(health.GetBounds(), Utility::ValueBounds<float>(200.0f, 200.0f, 200.0f));
    ASSERT_TRUE(xDda::EditValue(health, xDda::MakePath({"max"}), xDda::eValue::Of(20.0f)));
    EXPECT_EQ(health.GetBounds().Min(), 20.0f);
    EXPECT_EQ(health.GetMax(), 20.0f);
    health.SetLocalLock(true);
    // The edit still succeeds under the lock: the minimum drops to -5, and only the value is held
    // at 20.
    ASSERT_TRUE(xDda::EditValue(health, xDda::MakePath({"value"}), xDda::eValue::Of(-5.0f)));
    EXPECT_EQ(health.GetBounds().Min(), -5.0f) << "the bounds widen";
    EXPECT_EQ(health.GetValue(), 20.0f) << "the value is locked";
}

TEST_F(HealthTest, TheSavedFormIsTheDifferenceFromTheDefinition) {
    const Health* prototype = PrototypeOf<Health>("soldier");
    ASSERT_NE(prototype, nullptr);
    xEntity::eEntity* soldier = Spawn("soldier");
    Health& health = Of(soldier);
    // The current value is written although it equals the definition's 50, because a block without
    // one loads as full health.
    EXPECT_EQ(StoreOf(health, prototype), "{value_new\n\t{current 50.0}\n}\n");
    health.SetValue(100.0f);
    std::string text;
    EXPECT_TRUE(RoundTrip(health, prototype, &text));
    EXPECT_EQ(text, "{value_new}\n") << "full health writes no current";
    health.SetBounds(Utility::ValueBounds<float>(60.0f, 5.0f, 120.0f));
    health.SetGlobalLock(true);
    EXPECT_TRUE(RoundTrip(health, prototype, &text));
    EXPECT_EQ(text, "{value_new\n\t{max 120.0}\n\t{min 5.0}\n\t{current 60.0}\n}\n{global_lock true}\n");
    // Without a prototype there is no definition to differ from, and the form must still survive
    // the trip.
    EXPECT_TRUE(RoundTrip(health, static_cast<const Health*>(nullptr)));
}

TEST_F(HealthTest, LoadingRestoresTheMaximumWhenNoValueIsReadAndReadsTheModuleKeys) {
    WorldModelTest::FixedModule::maxHealth = 500.0f;
    struct Case {
        const char* block;
        float value;
        float max;
    };
    const Case cases[] = {
        {"{value_new}", 100.0f, 100.0f},                             // the definition's maximum, full
        {"{value_new {max 80.0}}", 80.0f, 80.0f},                    // a new maximum, full
        {"{value_new {current 30.0}}", 30.0f, 100.0f},
        {"{value_new {rpg_unit}}", 500.0f, 500.0f},                  // the module's maximum, full
        {"{value_new {rpg_building}}", 50.0f, 500.0f},               // a tenth of it
        {"{value {{value 7.0} {usemin true} {min 0.0} {usemax true} {max 9.0}}}", 7.0f, 9.0f},  // older form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        // Defined again in each pass because the definitions are reset at its end. The starting
        // value of 10 matches none of the expected values, so a block that was not read would
        // show.
        Define("unit", std::string("{extenders {\"fixed_rpgmodule\"} {\"health\" {value_new {max 100.0} {current 10.0}}}}"));
        // Not spawned, since spawning would replace each maximum with the module's 500 and hide
        // what the block itself set.
        xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId("unit")).World(&xScene::eScene::the->World()).DisableSpawn();
        Health& health = Of(unit);
        ASSERT_EQ(health.GetValue(), 10.0f);
        LoadInto(health, c.block);
        EXPECT_EQ(health.GetValue(), c.value);
        EXPECT_EQ(health.GetMax(), c.max);
        EXPECT_TRUE(RoundTrip(health, PrototypeOf<Health>("unit")));
        xEntity::xRaw::ResetDefinitions();
    }
}

TEST_F(HealthTest, AnEntityLoadedFromASaveComesBackAsItWasStored) {
    xEntity::eEntity* soldier = Spawn("soldier");
    Of(soldier).SetLocalLock(true);
    const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { soldier->Store(w); });
    // Closing the scene and opening a new one removes the original soldier, so what is checked
    // below can only come from the saved text.
    xScene::Close();
    OpenScene();
    auto reader = xIo::xSdl::eReader::FromText(saved, "@/saves/test.sav");
    // The reader has to step into the entity's block before LoadEntity can read it.
    reader.EnterBlock();
    xEntity::eEntity* loaded = xEntity::LoadEntity(reader, &xScene::eScene::the->World());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Of(loaded).GetValue(), 50.0f);
    EXPECT_TRUE(Of(loaded).LocalLock());
    EXPECT_FALSE(Of(loaded).GlobalLock());
}

TEST_F(HealthTest, ABlockWithANumberThatIsNoNumberIsRefusedNamingTheItem) {
    Health& health = Of(Spawn("soldier"));
    for (const char* bad : {"{value_new {current nan}}", "{value_new {max inf}}",
                            "{value {{value nan} {usemin true} {min 0.0} {usemax true} {max 9.0}}}"}) {
        SCOPED_TRACE(bad);
        try {
            // The same extender takes all three blocks, so a number stored by a refused one would
            // still be there for the check after the catch.
            LoadInto(health, bad);
            ADD_FAILURE() << "not refused";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_NE(std::string(error.what()).find("/saves/test.sav"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("must be a finite number"), std::string::npos) << error.what();
        }
        EXPECT_FALSE(std::isnan(health.GetValue()));
    }
}

}  // namespace
