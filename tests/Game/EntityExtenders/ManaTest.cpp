// Mana: the change event, a new maximum keeping the share, the module's statistics and
// notification 63, regeneration in game mode only, the page and the saved form.
#include "Game/EntityExtenders/Mana.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/EntityExtenders/ValueChangedEventData.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/PageRequest.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Manager.h"

namespace {

using Game::Mana;
using KingdomsTest::EventRecorder;
using Bounds = Utility::ValueBounds<float>;

// Each test spawns a unit from one of two definitions, drives its mana directly or by
// notification, and compares the result with the value, the bounds or the recorded changes. The
// mage brings its own bounds, 30 in 0..100, while the priest leaves them to a module whose maximum
// is a static shared by the tests. A test must therefore set that static before it spawns a
// priest.
class ManaTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Define("mage", "{extenders {\"mana\" {value {{value 30.0} {usemin true} {min 0.0} {usemax true} {max 100.0}}}}}");
        Define("priest", "{extenders {\"fixed_rpgmodule\"} {\"mana\"}}");
    }
    // The entity must carry mana, since the result of the search is dereferenced at once.
    static Mana& Of(xEntity::eEntity* entity) { return *Mana::Find(entity); }
    std::vector<float> changes;
    // Declared after the list it fills, so the list exists before the first event and outlives the
    // recorder.
    EventRecorder recorder{{Mana::EV_MANA_CHANGED}, [this](const eEvent& e) {
                               changes.push_back(e.DataAs<Game::ValueChangedEventData>()->change);
                           }};
};

TEST_F(ManaTest, SettingTheValueOrTheBoundsIsAnnouncedUnlessNothingChanges) {
    Mana& mana = Of(Spawn("mage"));
    // The event carries the requested change held in the bounds, not the real rise of 70: 130 - 30
    // = 100, which fits 0..100. The second call finds the value at 100 already and adds no entry.
    mana.SetValue(130.0f);
    mana.SetValue(100.0f);
    EXPECT_EQ(mana.GetValue(), 100.0f);
    mana.SetBounds(mana.GetBounds());
    mana.SetBounds(Bounds(100.0f, 0.0f, 200.0f));  // the same value: no change to tell
    mana.SetBounds(Bounds(20.0f, 0.0f, 200.0f));  // -80, held in 0..200: 0, nothing to tell
    EXPECT_EQ(mana.GetValue(), 20.0f);
    mana.SetBounds(Bounds(70.0f, 0.0f, 200.0f));
    EXPECT_EQ(changes, (std::vector<float>{100.0f, 50.0f}));
}

TEST_F(ManaTest, ANewMaximumKeepsTheShareWithoutAnEvent) {
    Mana& mana = Of(Spawn("mage"));
    // The share is value over maximum: 30/100 of 150 is 45. The notification below takes the same
    // path, and 45/150 of 300 is 90.
    mana.SetMax(150.0f);
    EXPECT_EQ(mana.GetValue(), 45.0f);
    Game::MaxManaNotify(300.0f).Send(mana.Owner());
    EXPECT_EQ(mana.GetValue(), 90.0f);
    EXPECT_TRUE(changes.empty());
    // From a maximum of nothing there is no share: reported, no NaN.
    mana.SetMax(0.0f);
    // Opened after the maximum went to 0, so the one warning counted belongs to the step from 0 to
    // 10.
    xDebug::eCapture reports;
    mana.SetMax(10.0f);
    EXPECT_EQ(mana.GetValue(), 0.0f);
    EXPECT_EQ(reports.Warnings().size(), 1u);
}

TEST_F(ManaTest, TheMaximumFollowsTheModuleOnSpawnAndAtEveryLevel) {
    WorldModelTest::FixedModule::maxMana = 40.0f;
    xEntity::eEntity* priest = Spawn("priest");
    EXPECT_EQ(Of(priest).GetMax(), 40.0f);
    Of(priest).SetValue(10.0f);
    WorldModelTest::FixedModule::maxMana = 80.0f;
    // The module's new maximum reaches the unit with this notification, not with the assignment
    // above. The share is kept: 10 of 40 becomes 20 of 80.
    Game::LevelChangedNotify(3, true).Send(priest);
    EXPECT_EQ(Of(priest).GetValue(), 20.0f);
    EXPECT_EQ(Of(Spawn("mage")).GetMax(), 100.0f) << "without a module the maximum stays";
}

// A restored game's mana is the one saved: its spawn does not work the maximum out afresh (a stat
// bonus that came after the spawn left the maximum as it was).
TEST_F(ManaTest, ARestoredUnitKeepsItsSavedMaximumOnSpawn) {
    WorldModelTest::FixedModule::maxMana = 40.0f;
    // The spawn is held back so that the saved block can be loaded first, as in a restore.
    xEntity::eEntity* priest = xEntity::eSpawn(xEntity::xRaw::eId("priest")).World(&xScene::eScene::the->World()).DisableSpawn();
    ASSERT_NE(priest, nullptr);
    // The saved 35 differs from the module's 40 on purpose: a maximum worked out afresh would show
    // as 40, with the value scaled away from 30.
    LoadInto(Of(priest), "{value {{value 30.0} {usemin true} {min 0.0} {usemax true} {max 35.0}}}");
    {
        xScene::eManager restoring(xScene::eManager::MODE_RESTORE);
        xScene::WorkingManager = &restoring;
        priest->Spawn();
        // The global pointer must be cleared before the local manager it points to goes out of
        // scope.
        xScene::WorkingManager = nullptr;
    }
    EXPECT_EQ(Of(priest).GetMax(), 35.0f);
    EXPECT_EQ(Of(priest).GetValue(), 30.0f);
    EXPECT_EQ(Of(Spawn("priest")).GetMax(), 40.0f) << "outside a restore the module's maximum";
}

TEST_F(ManaTest, ItRefillsAPointASecondWhileTheGameRunsAndTellsNobody) {
    xEntity::eEntity* mage = Spawn("mage");
    Of(mage).SetValue(0.0f);
    changes.clear();
    Quant(125, 8);  // one second of game time in the editor
    EXPECT_EQ(Of(mage).GetValue(), 0.0f) << "not in the editor";
    GameMode(true);
    Quant(125, 8);
    EXPECT_NEAR(Of(mage).GetValue(), 1.0f, 1e-4f);
    Of(mage).SetValue(99.5f);
    // Setting 99.5 is itself announced, so the list is emptied to leave just what regeneration
    // might send.
    changes.clear();
    // Two seconds would bring 99.5 to 101.5; the bounds hold it at 100.
    Quant(250, 8);
    EXPECT_EQ(Of(mage).GetValue(), 100.0f) << "never past the maximum";
    EXPECT_TRUE(changes.empty()) << "regeneration sends no 7000334";
}

TEST_F(ManaTest, ThePageDeclaresTheHintedParameters) {
    Mana& mana = Of(Spawn("mage"));
    const xDda::ePage page = xDda::ShowPage(mana);
    ASSERT_EQ(page.rows.size(), 3u);
    for (const xDda::ePageRow& row : page.rows) EXPECT_EQ(row.info, xDda::eValueInfo::WithFlag(4, true)) << row.name;
    // An edit on the page scales the value as SetMax does: 30/100 of 60 is 18.
    ASSERT_TRUE(xDda::EditValue(mana, xDda::MakePath({"max"}), xDda::eValue::Of(60.0f)));
    EXPECT_EQ(mana.GetValue(), 18.0f);
}

TEST_F(ManaTest, TheWholeBoundsAreSavedWhateverTheDefinition) {
    const Mana* prototype = PrototypeOf<Mana>("mage");
    ASSERT_NE(prototype, nullptr);
    Mana& mana = Of(Spawn("mage"));
    std::string text;
    // The unit still equals its prototype here, yet the full block is written, so the saved text
    // does not depend on a difference.
    EXPECT_TRUE(RoundTrip(mana, prototype, &text));
    EXPECT_EQ(text, "{value\n\t{\n\t\t{value 30.0}\n\t\t{usemin true}\n\t\t{min 0.0}\n\t\t{usemax true}\n\t\t{max 100.0}\n\t}\n}\n");
    mana.SetBounds(Bounds(5.0f, 1.0f, 50.0f, false, true));
    EXPECT_TRUE(RoundTrip(mana, prototype));
    // A fresh Mana knows nothing of the mage's definition, so equal bounds show that the block
    // alone carries them all, flags included.
    Mana loaded;
    LoadInto(loaded, StoreOf(mana, prototype));
    EXPECT_EQ(loaded.GetBounds(), mana.GetBounds());
}

}  // namespace
