// A building's upgrades: the result codes of the check, the start of an upgrade (payment, health,
// zones), its end (income, announcement), the caps and the saved form.
#include <gtest/gtest.h>

#include <climits>

#include "UpgradesFixture.h"
#include "Game/Buildings/PrerequisiteInfo.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Actions/ActionStaticData.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/TableText.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/CallRequest.h"
#include "engine/core/Event.h"
#include "engine/io/Sdl/Format.h"
#include "support/EventRecorder.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::Upgrades;

// Takes a tavern through its upgrade steps and checks each stage. CheckNextUpgrade answers with a
// code, and GotoNextUpgrade starts a step: it pays, raises the maximum health and leaves the
// building under construction until its health is full. FinishConstruction brings that about, and
// CheckUpgradeFinished, called by hand or by the periodic watch, then announces the step. The
// helper here refuses every upgrade check for as long as it exists. Later tests cover the saved
// form, the limitations per building type, the description of the next step and the actions a step
// brings.
class Veto : public eEventable {
public:
    Veto() { SetHandler(Upgrades::EV_CHECK_UPGRADE, true); }
    // The handler is removed with the object, so a later check event can't reach a destroyed one.
    ~Veto() override { SetHandler(Upgrades::EV_CHECK_UPGRADE, false); }
    void HandleEvent(const eEvent& event) override {
        if (auto* data = event.DataAs<Game::UpgradeCheckEventData>()) data->allowed = false;
    }
};

class UpgradesTest : public BuildingsTest::UpgradesFixture {};

// Each row breaks one condition on a new tavern and expects the code for it. The check event,
// through which a veto is given, goes out only when every other condition in the table holds, so
// the first row alone expects it.
TEST_F(UpgradesTest, TheCheckAnswersItsCodeInOrder) {
    struct Case {
        const char* what;
        std::function<void(xEntity::eEntity*)> arrange;
        const char* kingdom;
        int code;
        bool eventSent;
    };
    const std::vector<Case> cases = {
        {"may start", [](xEntity::eEntity*) {}, "red", Upgrades::OK, true},
        {"own cap 0", [](xEntity::eEntity* e) { UpgradesOf(e).SetMaxUpgradeOverride(0); }, "red", Upgrades::AT_MAXIMUM, false},
        {"limitation 1", [](xEntity::eEntity* e) { Limits().SetMaxUpLevel(e->RawId(), 1); }, "red", Upgrades::AT_MAXIMUM, false},
        {"limitation 0", [](xEntity::eEntity* e) { Limits().SetMaxUpLevel(e->RawId(), 0); }, "red", Upgrades::AT_MAXIMUM, false},
        {"own cap -5", [](xEntity::eEntity* e) { UpgradesOf(e).SetMaxUpgradeOverride(-5); }, "red", Upgrades::AT_MAXIMUM, false},
        {"94 %", [](xEntity::eEntity* e) { HealthOf(e).SetValue(94.0f); }, "red", Upgrades::NOT_WHOLE, false},
        {"no fatherland", [](xEntity::eEntity*) {}, nullptr, Upgrades::NO_FATHERLAND, false},
        {"short of gold", [](xEntity::eEntity*) { Red().SetTreasure(Game::TreasureKeeper::MONEY, 99.0f); }, "red", Upgrades::CANNOT_PAY, false},
        {"kingdom not in the mission", [](xEntity::eEntity*) {}, "green", Upgrades::NO_FATHERLAND, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row that is short of gold leaves 99 behind, so the treasury is filled again for
        // every row.
        Red().SetTreasure(Game::TreasureKeeper::MONEY, 1000.0f);
        xEntity::eEntity* tavern = Place("tavern", c.kingdom);
        // Limitations belong to the building type and not to one tavern, so those of an earlier
        // row would still apply. They must be cleared before arrange, which may set new ones.
        Limits().Clear();
        c.arrange(tavern);
        TestSupport::EventRecorder events{Upgrades::EV_CHECK_UPGRADE};
        EXPECT_EQ(UpgradesOf(tavern).CheckNextUpgrade(true), c.code);
        EXPECT_EQ(!events.received.empty(), c.eventSent);
        if (c.code != Upgrades::OK) {
            EXPECT_FALSE(UpgradesOf(tavern).GotoNextUpgrade());
        }
        // This holds for the successful row too: a check alone never starts a step.
        EXPECT_EQ(UpgradesOf(tavern).GetCurrentUpgrade(), 0);
    }
}

TEST_F(UpgradesTest, AVetoCountsOnlyWhileConditionsAreChecked) {
    xEntity::eEntity* tavern = Place("tavern", "red");
    Veto veto;
    EXPECT_EQ(UpgradesOf(tavern).CheckNextUpgrade(true), Upgrades::VETOED);
    EXPECT_FALSE(UpgradesOf(tavern).GotoNextUpgrade());
    // The second argument leaves the conditions out, so the step starts although the veto is still
    // in place.
    EXPECT_TRUE(UpgradesOf(tavern).UpgradeTo(1, false));
    EXPECT_EQ(UpgradesOf(tavern).GetCurrentUpgrade(), 1);
    EXPECT_TRUE(UpgradesOf(tavern).CheckConditions());
}

TEST_F(UpgradesTest, WithoutConditionsADamagedBuildingUpgradesForFree) {
    xEntity::eEntity* tavern = Place("tavern", "red");
    // 94 of 100 health is the value that makes the ordinary check answer NOT_WHOLE.
    HealthOf(tavern).SetValue(94.0f);
    EXPECT_TRUE(UpgradesOf(tavern).UpgradeTo(1, false));
    EXPECT_EQ(UpgradesOf(tavern).GetCurrentUpgrade(), 1);
    EXPECT_FLOAT_EQ(Red().Get(Game::TreasureKeeper::MONEY), 1000.0f);
}

TEST_F(UpgradesTest, AnUpgradePaysRaisesTheMaximumAndOpensTheNextLevel) {
    xEntity::eEntity* tavern = Place("tavern", "red");
    EXPECT_FALSE(ZoneEnabled(tavern, "walk_l1"));
    ASSERT_TRUE(UpgradesOf(tavern).GotoNextUpgrade());
    EXPECT_FLOAT_EQ(Red().Get(Game::TreasureKeeper::MONEY), 900.0f);
    // The definition's 100 plus the first step's 50. The current health stays at 100, and this gap
    // is what puts the building under construction.
    EXPECT_FLOAT_EQ(HealthOf(tavern).GetMax(), 150.0f);
    EXPECT_FLOAT_EQ(HealthOf(tavern).GetValue(), 100.0f) << "the current health is kept";
    EXPECT_TRUE(ZoneEnabled(tavern, "walk_l1"));
    EXPECT_FALSE(ZoneEnabled(tavern, "walk_l2"));
    EXPECT_TRUE(Of(tavern).IsUpgrading());
    EXPECT_EQ(Of(tavern).GetCurrentUpgrade(), 1);
    // The building's own value of 40 plus the step's 10, counted from the start of the step and
    // not from its end.
    EXPECT_FLOAT_EQ(Of(tavern).GetBuildingValue(), 50.0f) << "the begun step counts in the city value";
    EXPECT_EQ(UpgradesOf(tavern).CheckNextUpgrade(false), Upgrades::NOT_WHOLE);
}

TEST_F(UpgradesTest, TheFinishedStepEarnsAndIsAnnouncedOnceWhenWhole) {
    xEntity::eEntity* tavern = Place("tavern", "red");
    auto& generator = *Game::FindExtender<Game::TreasuresGenerator>(tavern);
    // Read before the step, so that the comparison shows just the 5 gold the step adds.
    const float rate = generator.GetRate(Game::TreasureKeeper::MONEY);
    TestSupport::EventRecorder events{Upgrades::EV_UPGRADE_FINISHED};
    ASSERT_TRUE(UpgradesOf(tavern).GotoNextUpgrade());
    EXPECT_FALSE(UpgradesOf(tavern).IsUpgradeFinished());
    EXPECT_TRUE(UpgradesOf(tavern).IsSubscribed());
    // Calling the check early must neither announce the step nor end the watch.
    UpgradesOf(tavern).CheckUpgradeFinished();
    EXPECT_TRUE(events.received.empty()) << "still under construction";
    FinishConstruction(tavern);
    // The income rises as the construction ends, before the announcement, which waits for the next
    // CheckUpgradeFinished.
    EXPECT_FLOAT_EQ(generator.GetRate(Game::TreasureKeeper::MONEY), rate + 5.0f);
    UpgradesOf(tavern).CheckUpgradeFinished();
    // The repeated call is there to show that a step is announced once, not on every check.
    UpgradesOf(tavern).CheckUpgradeFinished();
    EXPECT_EQ(events.received, std::vector<int>{Upgrades::EV_UPGRADE_FINISHED});
    EXPECT_FALSE(UpgradesOf(tavern).IsSubscribed());
    // The tavern is whole again at 150 of 150, and the 900 gold left cover the second step's 200.
    EXPECT_EQ(UpgradesOf(tavern).CheckNextUpgrade(false), Upgrades::OK);
}

TEST_F(UpgradesTest, TheWatchRunsEveryHalfSecondOfGameTime) {
    GameMode(true);
    xEntity::eEntity* tavern = Place("tavern", "red");
    TestSupport::EventRecorder events{Upgrades::EV_UPGRADE_FINISHED};
    ASSERT_TRUE(UpgradesOf(tavern).GotoNextUpgrade());
    FinishConstruction(tavern);
    // 80 quanta of 16 ms are 1280 ms, enough for two half-second checks, and still just one
    // announcement is expected.
    Quant(80, 16);
    EXPECT_EQ(events.received, std::vector<int>{Upgrades::EV_UPGRADE_FINISHED});
}

TEST_F(UpgradesTest, UpgradeToStopsAtTheLastStep) {
    xEntity::eEntity* tavern = Place("tavern", "red");
    // Two steps exist and three are asked for: both are taken, and the result is false because the
    // target wasn't reached.
    EXPECT_FALSE(UpgradesOf(tavern).UpgradeTo(3, false));
    EXPECT_EQ(UpgradesOf(tavern).GetCurrentUpgrade(), 2);
    EXPECT_TRUE(ZoneEnabled(tavern, "walk_l2"));
    EXPECT_TRUE(UpgradesOf(tavern).CheckConditions());
    // There is no step after the last one, so callers must be ready for null.
    EXPECT_EQ(UpgradesOf(tavern).GetUpgradeDescription(), nullptr);
    EXPECT_TRUE(Game::UpgradeEntityTo(tavern, 2, true)) << "already there";
}

TEST_F(UpgradesTest, ADefinitionKeepsFiveStepsAndClampsTinyHealth) {
    // Six steps are given. The first has a health small enough to be read as 0, and the sixth,
    // with health 6, is dropped.
    Define("palace", R"({extenders {"building"} {"health" {value_new {max 100.0}}}
        {"upgrades" {available {{health 0.0000001}} {{health 2.0}} {} {} {} {{health 6.0}}}}})");
    const Upgrades* palace = PrototypeOf<Upgrades>("palace");
    ASSERT_NE(palace, nullptr);
    EXPECT_EQ(palace->GetLevelCount(), 5);
    EXPECT_FLOAT_EQ(palace->GetLevel(0).health, 0.0f);
    EXPECT_FLOAT_EQ(palace->GetLevel(1).health, 2.0f);
    EXPECT_FLOAT_EQ(palace->GetLevel(2).health, 0.0f) << "a step without health adds none";
    EXPECT_EQ(palace->GetMaxUpgrade(), 5u);
}

TEST_F(UpgradesTest, TheSavedFormHoldsTheLevelAndTheCap) {
    xEntity::eEntity* tavern = Place("tavern", "red");
    const Upgrades* prototype = PrototypeOf<Upgrades>("tavern");
    // Nothing is written while the state equals the prototype's.
    EXPECT_EQ(StoreOf(UpgradesOf(tavern), prototype), "");
    ASSERT_TRUE(UpgradesOf(tavern).GotoNextUpgrade());
    UpgradesOf(tavern).SetMaxUpgradeOverride(1);
    std::string text;
    EXPECT_TRUE(RoundTrip(UpgradesOf(tavern), prototype, &text));
    EXPECT_NE(text.find("currentupgrade 1"), std::string::npos) << text;
    EXPECT_NE(text.find("max_upgrade 1"), std::string::npos) << text;
}

TEST_F(UpgradesTest, AStepUnderConstructionWhenSavedIsStillAnnouncedAfterTheLoad) {
    GameMode(true);
    xEntity::eEntity* tavern = Place("tavern", "red");
    const Upgrades* prototype = PrototypeOf<Upgrades>("tavern");
    ASSERT_TRUE(UpgradesOf(tavern).GotoNextUpgrade());
    std::string text;
    EXPECT_TRUE(RoundTrip(UpgradesOf(tavern), prototype, &text));
    EXPECT_NE(text.find("{upgrading}"), std::string::npos) << text;

    xEntity::eEntity* loaded = Place("tavern", "red", {80.0f, 16.0f, 0.0f});
    // The text holds only the upgrade state, not the health. This second tavern has its full 100
    // of 100, so the loaded step can finish by itself, while the first stays at 100 of 150.
    LoadInto(UpgradesOf(loaded), text);
    // Loading keeps the step open even though the building is whole; it takes the watch to finish
    // and announce it.
    EXPECT_FALSE(UpgradesOf(loaded).IsUpgradeFinished());
    EXPECT_TRUE(UpgradesOf(loaded).IsSubscribed()) << "the watch runs again";
    TestSupport::EventRecorder events{Upgrades::EV_UPGRADE_FINISHED};
    Quant(80, 16);
    EXPECT_EQ(events.received, std::vector<int>{Upgrades::EV_UPGRADE_FINISHED}) << "the loaded tavern, whole, announces its step; the first is still under construction";
    // Once announced, the step is no longer marked in the saved form, so another load wouldn't
    // announce it again.
    EXPECT_EQ(StoreOf(UpgradesOf(loaded), prototype).find("upgrading"), std::string::npos);
}

TEST_F(UpgradesTest, ASavedLevelPastTheStepsIsClampedAndReported) {
    const Upgrades* prototype = PrototypeOf<Upgrades>("tavern");
    Upgrades loaded;
    // The prototype supplies the two steps that the saved level is clamped to.
    loaded.MakeInstance(prototype, 0);
    xConsole::eCapture console;
    LoadInto(loaded, "{currentupgrade 9}");
    EXPECT_EQ(loaded.GetCurrentUpgrade(), 2);
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_NE(console.Lines()[0].find("currentupgrade 9"), std::string::npos);

    // A block cut short by a fault of its file keeps the level in force, within the steps read.
    for (const char* faulty : {"{currentupgrade 99} {max_upgrade x}", "{currentupgrade 1} {available {{cost \"money\" 1.0}}} {max_upgrade x}"}) {
        // In both texts the level is read before the faulty max_upgrade throws. The first level is
        // far too high, and the second text also replaces the steps with a single one. Even after
        // the exception the level must lie between 0 and the number of steps.
        SCOPED_TRACE(faulty);
        Upgrades cut;
        cut.MakeInstance(prototype, 0);
        EXPECT_THROW(LoadInto(cut, faulty), xIo::xSdl::EFormat);
        EXPECT_GE(cut.GetCurrentUpgrade(), 0);
        EXPECT_LE(cut.GetCurrentUpgrade(), cut.GetLevelCount());
    }
}

TEST_F(UpgradesTest, TheEditorsFunctionForcesWhatOnlyMoneyOrAVetoHolds) {
    xEntity::eEntity* tavern = Place("tavern", "red");
    Red().SetTreasure(Game::TreasureKeeper::MONEY, 50.0f);
    // The function is called by its name, as the editor does it. With 50 gold against a price of
    // 100 the ordinary check would answer CANNOT_PAY.
    ASSERT_TRUE(xDda::CallFunction(UpgradesOf(tavern), "GotoNextUpgrade", {}));
    EXPECT_EQ(UpgradesOf(tavern).GetCurrentUpgrade(), 1) << "forced past the short treasury";
    EXPECT_FLOAT_EQ(Red().Get(Game::TreasureKeeper::MONEY), 50.0f) << "which pays nothing";
    FinishConstruction(tavern);
    // The cap now equals the current level. Unlike the missing gold, a maximum isn't forced: the
    // call goes through, but it only reports and leaves the level alone.
    UpgradesOf(tavern).SetMaxUpgradeOverride(1);
    xDebug::eCapture reports;
    ASSERT_TRUE(xDda::CallFunction(UpgradesOf(tavern), "GotoNextUpgrade", {}));
    EXPECT_EQ(reports.Texts(), std::vector<string>{"Can't be upgraded: current upgrade is maximum for this building"});
    EXPECT_EQ(UpgradesOf(tavern).GetCurrentUpgrade(), 1);
}

// --- limitations ----------------------------------------------------------------------------------

TEST_F(UpgradesTest, LimitationsAnswerPerTypeAndLoadTheLastLim) {
    xEntity::eEntity* tavern = Place("tavern", "red");
    // Without a limitation the type is unbounded, whereas a null entity gets 0, which allows
    // nothing.
    EXPECT_EQ(Limits().GetMaxUpLevel(tavern), INT_MAX);
    EXPECT_EQ(Limits().GetMaxUpLevel(static_cast<xEntity::eEntity*>(nullptr)), 0);
    try {
        // GetLimitation throws where GetMaxUpLevel falls back to a default, so ask HasLimitation
        // first.
        Limits().GetLimitation(tavern->RawId());
        ADD_FAILURE() << "no limitation";
    } catch (const Game::UpgradesLimitations::ENoLimitation& e) {
        EXPECT_STREQ(e.what(), "Building <tavern> have not upgrade limitations");
    }
    LoadBlock(Limits(), R"({upgrade "tavern" {lim {max_up_level 3}} {lim {max_up_level 2}}})");
    EXPECT_EQ(Limits().GetLimitation(tavern->RawId()).maxUpLevel, 2);
    // The limit counts the building's base level as well: 2 allows one upgrade, and 1 allows none.
    EXPECT_EQ(UpgradesOf(tavern).GetMaxUpgrade(), 1u);
    const std::string stored = StoreBlock(Limits());
    EXPECT_NE(stored.find("max_up_level 2"), std::string::npos) << stored;
    Game::UpgradesLimitations fresh;
    // The stored text is loaded into an empty object and stored again, and both texts must agree.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        Limits(), fresh, [](auto& x, xIo::xSdl::eWriter& w) { x.Store(w, nullptr); }, [](auto& x, xIo::xSdl::eReader& r) { x.Load(r); }));
    Limits().Clear();
    EXPECT_FALSE(Limits().HasLimitation(tavern));
    EXPECT_EQ(Limits().GetMaxUpLevel(tavern), INT_MAX);
    EXPECT_EQ(UpgradesOf(tavern).GetMaxUpgrade(), 2u);
}

TEST_F(UpgradesTest, TheDescriptionIsTheMoneyLineThenTheBuildings) {
    xEntity::eEntity* tavern = Place("tavern", "red");
    Define("smithy", R"({extenders {"building"}})");
    // Answers for any building type, but only for level 0. The number after the name isn't part of
    // the name listed below.
    BuildingsTest::PrerequisiteFiller filler("smithy_1");
    Game::PrerequisiteInfoList list;
    UpgradesOf(tavern).DescribeNextUpgrade(true, list);
    ASSERT_EQ(list.Size(), 2);
    EXPECT_EQ(list[0].type, Game::PT_PRICE);
    EXPECT_FLOAT_EQ(list[0].value, 100.0f);
    EXPECT_TRUE(list[0].satisfied);
    EXPECT_EQ(list[1].type, Game::PT_BUILDING);
    EXPECT_EQ(list[1].name, "smithy");
    // No smithy has been placed, so this entry is open even though the 1000 gold cover the price.
    EXPECT_FALSE(list[1].satisfied);
    EXPECT_FALSE(UpgradesOf(tavern).CheckNextPrerequisites(true));
    // After the last step there is nothing to describe, and the prerequisites count as not met
    // rather than as trivially met.
    UpgradesOf(tavern).UpgradeTo(2, false);
    list.Clear();
    UpgradesOf(tavern).DescribeNextUpgrade(true, list);
    EXPECT_EQ(list.Size(), 0);
    EXPECT_FALSE(UpgradesOf(tavern).CheckNextPrerequisites(true));
}

}  // namespace

namespace {

class UpgradeActionsTest : public BuildingsTest::UpgradesFixture {
protected:
    void SetUp() override {
        UpgradesFixture::SetUp();
        // The action manager is registered and the actions database set before the inn is defined,
        // since its definition uses both an action manager and the actions by name.
        Game::UnitActions::RegisterActionManager();
        const std::string kind = "<b_ranged>false</b_ranged><s_alignment>help</s_alignment><s_type>heal</s_type>"
                                 "<s_used_skill>magic</s_used_skill><s_location>target</s_location><Effects></Effects>"
                                 "<Target><Group><s_g>ally_building</s_g></Group></Target>";
        auto actions = UnitsTest::Document("<Actions><Action><s_name>mend</s_name>" + kind + "</Action><Action><s_name>cheer</s_name>" +
                                           kind + "</Action></Actions>");
        auto effects = UnitsTest::Document("<Effects></Effects>");
        db.LoadFromRoots(actions->GetRoot(), effects->GetRoot());
        Game::UnitActions::ActionsDB::SetInstance(&db);
        Define("inn", R"({extenders {"building"} {"entitynationality"} {"health" {value_new {max 100.0} {current 100.0}}}
                         {"actionmanager"}
                         {"upgrades" {available {{add_action "mend"}} {{add_action "cheer"} {remove_action "mend"}}}}})");
    }
    void TearDown() override {
        // The base closes the scene first, so its entities go while the actions database is still
        // set.
        UpgradesFixture::TearDown();
        Game::UnitActions::ActionsDB::SetInstance(nullptr);
    }
    static std::vector<std::string> Actions(xEntity::eEntity* entity) {
        std::vector<std::string> names;
        for (const auto& action : Game::UnitActions::ActionManager::FromEntity(entity)->GetActions()) names.push_back(action.GetStaticData()->name.str());
        return names;
    }
    Game::UnitActions::ActionsDB db;
};

TEST_F(UpgradeActionsTest, AFinishedStepAddsThenRemovesItsActions) {
    xEntity::eEntity* inn = Place("inn", "red");
    ASSERT_TRUE(UpgradesOf(inn).GotoNextUpgrade());
    // The step has begun, but its actions come only when the construction ends.
    EXPECT_TRUE(Actions(inn).empty()) << "not before the step is finished";
    FinishConstruction(inn);
    EXPECT_EQ(Actions(inn), std::vector<std::string>{"mend"});
    ASSERT_TRUE(UpgradesOf(inn).GotoNextUpgrade());
    FinishConstruction(inn);
    // The second step adds "cheer" and takes away the "mend" given by the first, so the list holds
    // one action and not two.
    EXPECT_EQ(Actions(inn), std::vector<std::string>{"cheer"});
}

}  // namespace
