// The action manager: the four states with and without an animation, the time-out, the cancels
// (another animation, a target in a building), the list's limit and the removal of actions, and
// the saved form - a manager saved mid-action loads alike and finishes alike.
#include "Game/Units/Actions/ActionManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Game/Units/Unit.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"
#include "tests/Game/Units/Actions/ActionsFixture.h"
#include "tests/support/SdlRoundTrip.h"

namespace {

using Game::UnitActions::ActionManager;

// Follows one action at a time through a unit's manager, from STARTED through BEGUN and APPLIED
// back to IDLE. The hero attacks an enemy one unit away, and the helpers send the notifications an
// attack animation would, so a test decides when each step happens. "slash" runs without an
// animation and finishes inside the start call, while "swing" waits for notifications or for the
// ten-second limit. Health, mana and cool-down show whether the hit took effect, and the
// notification log shows what the hero was told and in which state.
class ActionManagerTest : public ActionsTest::ActionsFixture {
protected:
    // Only the hero's log gets a callback. It keeps each code heard and, on 48, also reads the
    // manager's state at that very moment, which shows whether the manager had already returned to
    // rest when it sent the code.
    void SetUp() override {
        ActionsFixture::SetUp();
        WorldModelTest::NotifyLog::Codes() = {48, 54, 69, 76};
        hero = Soldier("trooper", "red");
        enemy = Soldier("villager", "blue", Vec3(1.0f, 0.0f, 0.0f));
        Game::FindExtender<WorldModelTest::NotifyLog>(hero)->onNotify = [this](xEntity::eNotify& n) {
            heroHeard.push_back(n.Code());
            if (n.Code() == 48) statesAt48.push_back(Actions(hero).GetState());
        };
    }
    // Sends the phase notification of the attack animation: the start phase takes a waiting action
    // to BEGUN, the end phase takes an applied one to IDLE.
    static void Attack(xEntity::eEntity* unit, int phase) {
        Game::Animation::WorkNotify(eTag("ATTACK"), phase).Send(unit);
    }
    // Sends the frame on which the blow lands; a begun action deals its damage here.
    static void Frame(xEntity::eEntity* unit, bool stopped = false) {
        Game::Animation::FrameNotify(eTag("ATTACK"), stopped).Send(unit);
    }
    static auto Store() {
        return [](ActionManager& m, xIo::xSdl::eWriter& w) { m.Store(w, nullptr); };
    }
    // The manager loads entry by entry: the reader walks the saved text and hands each entry to
    // LoadIt.
    static auto Load() {
        return [](ActionManager& m, xIo::xSdl::eReader& r) { r.Walk([&](xIo::xSdl::eReaderIterator& it) { m.LoadIt(it); }); };
    }

    xEntity::eEntity* hero = nullptr;
    xEntity::eEntity* enemy = nullptr;
    std::vector<unsigned> heroHeard;
    // One entry for each 48 heard, so the size counts how often the code was sent and the values
    // give the state at each sending.
    std::vector<int> statesAt48;
};

TEST_F(ActionManagerTest, WithoutAnimationTheActionRunsAllFourStatesInsideStartAndSends48BeforeItReturns) {
    ActionManager& actions = Actions(hero);
    ASSERT_TRUE(actions.AddAction(eTag("slash")));
    ASSERT_TRUE(actions.StartActionByName(eTag("slash"), enemy));
    // The state is already 0 when 48 goes out, so a listener finds the manager at rest.
    EXPECT_EQ(statesAt48, std::vector<int>{0});
    EXPECT_EQ(actions.GetState(), 0);
    EXPECT_EQ(actions.GetCurrent(), -1);
    EXPECT_LT(HealthOf(enemy).GetValue(), 100.0f);
    // The trooper starts with 50 mana, as the cancelled attack further down shows, so slash costs
    // 10.
    EXPECT_FLOAT_EQ(ManaOf(hero), 40.0f);
    EXPECT_NEAR(actions.GetActions()[0].GetCoolDownLeft(), 3.0f, 1e-3f);
    // Cooling down: it cannot start again.
    xConsole::eCapture console;
    EXPECT_FALSE(actions.StartActionByName(eTag("slash"), enemy));
    EXPECT_NE(console.Text().find("AM: Cannot start action 0"), std::string::npos);
}

TEST_F(ActionManagerTest, WithAnAnimationTheActionFollowsTheAttackNotifications) {
    ActionManager& actions = Actions(hero);
    actions.AddAction(eTag("swing"));
    ASSERT_TRUE(actions.StartActionByName(eTag("swing"), enemy));
    EXPECT_EQ(heroHeard, std::vector<unsigned>{54});
    EXPECT_EQ(actions.GetState(), ActionManager::STARTED);
    Attack(hero, Game::Animation::WorkNotify::PHASE_START);
    EXPECT_EQ(actions.GetState(), ActionManager::BEGUN);
    // BEGUN does no harm yet; the damage waits for the frame notification.
    EXPECT_EQ(HealthOf(enemy).GetValue(), 100.0f);
    Frame(hero);
    EXPECT_EQ(actions.GetState(), ActionManager::APPLIED);
    EXPECT_LT(HealthOf(enemy).GetValue(), 100.0f);
    Attack(hero, Game::Animation::WorkNotify::PHASE_END);
    EXPECT_EQ(actions.GetState(), ActionManager::IDLE);
    EXPECT_EQ(statesAt48.size(), 1u);
}

TEST_F(ActionManagerTest, AnAnimationThatNeverReportsFiresAfterTenSecondsOfGameTime) {
    ActionManager& actions = Actions(hero);
    actions.AddAction(eTag("swing"));
    actions.StartActionByName(eTag("swing"), enemy);
    // 62 steps of 160 ms make 9920 ms, just short of the limit. One more makes 10080 ms and passes
    // it, and that single step carries the action from STARTED through the hit to IDLE.
    Quant(62, 160);  // 9.92 s
    EXPECT_EQ(actions.GetState(), ActionManager::STARTED);
    EXPECT_EQ(HealthOf(enemy).GetValue(), 100.0f);
    Quant(1, 160);
    EXPECT_EQ(actions.GetState(), ActionManager::IDLE);
    EXPECT_LT(HealthOf(enemy).GetValue(), 100.0f);
    EXPECT_EQ(statesAt48.size(), 1u);
}

TEST_F(ActionManagerTest, ARequestForAnotherAnimationCancelsAWaitingActionTheSameAnimationDoesNot) {
    ActionManager& actions = Actions(hero);
    actions.AddAction(eTag("swing"));
    actions.StartActionByName(eTag("swing"), enemy);
    Game::Animation::AnimationRequestNotify(eTag("attack")).Send(hero);
    EXPECT_EQ(actions.GetState(), ActionManager::STARTED);
    Game::Animation::AnimationRequestNotify(eTag("idle")).Send(hero);
    EXPECT_EQ(actions.GetState(), ActionManager::IDLE);
    EXPECT_EQ(actions.GetCurrent(), -1);
}

TEST_F(ActionManagerTest, ATargetThatEntersABuildingBeforeTheHitCancelsWithoutManaOrCoolDown) {
    ActionManager& actions = Actions(hero);
    actions.AddAction(eTag("swing"));
    actions.StartActionByName(eTag("swing"), enemy);
    Attack(hero, Game::Animation::WorkNotify::PHASE_START);
    Game::Unit::FromEntity(enemy)->EnterBuilding();
    // Read after the enemy has gone in, so the later comparison covers the frame notification
    // alone.
    const float health = HealthOf(enemy).GetValue();
    Frame(hero);
    EXPECT_EQ(actions.GetState(), ActionManager::IDLE);
    EXPECT_EQ(actions.GetCurrent(), -1);
    EXPECT_EQ(HealthOf(enemy).GetValue(), health);
    // The action had already begun, yet the cancel leaves the full 50 mana and no cool-down.
    EXPECT_FLOAT_EQ(ManaOf(hero), 50.0f);
    EXPECT_EQ(actions.GetActions()[0].GetCoolDownLeft(), 0.0f);
}

TEST_F(ActionManagerTest, ATwentyFirstActionIsRefusedAndRemovingOneMakesRoom) {
    ActionManager& actions = Actions(hero);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(actions.AddAction(eTag("a" + std::to_string(i)))) << i;
    EXPECT_FALSE(actions.AddAction(eTag("a20")));
    // "a3" is already in the list, which is also still full.
    EXPECT_FALSE(actions.AddAction(eTag("a3")));
    // Asked of the enemy, whose list this test has not filled, so that the unknown name is what
    // gets refused.
    EXPECT_FALSE(Actions(enemy).AddAction(eTag("unknown")));
    EXPECT_TRUE(actions.RemoveAction(eTag("a3")));
    EXPECT_FALSE(actions.RemoveAction(eTag("a3")));
    EXPECT_TRUE(actions.AddAction(eTag("a20")));
    // The 19 actions left after the removal occupy 0 to 18, so the new one lands at 19.
    EXPECT_EQ(actions.IndexOf(eTag("a20")), 19);
}

TEST_F(ActionManagerTest, RemovingTheRunningActionCancelsItAndRemovingAnEarlierOneKeepsItRunning) {
    ActionManager& actions = Actions(hero);
    for (const char* name : {"quick", "a1", "swing"}) actions.AddAction(eTag(name));
    actions.StartActionByName(eTag("swing"), enemy);
    ASSERT_EQ(actions.GetCurrent(), 2);
    EXPECT_TRUE(actions.RemoveAction(eTag("a1")));
    // The current action is kept as an index, so it has to move from 2 to 1 when an entry before
    // it goes. The next check makes sure it still means "swing".
    EXPECT_EQ(actions.GetCurrent(), 1);
    EXPECT_EQ(actions.GetActions()[1].GetStaticData()->name, eTag("swing"));
    EXPECT_TRUE(actions.RemoveAction(eTag("swing")));
    EXPECT_EQ(actions.GetCurrent(), -1);
    EXPECT_EQ(actions.GetState(), ActionManager::IDLE);
}

TEST_F(ActionManagerTest, OutOfRangeSavedValuesLoadAsNone) {
    ActionManager& actions = Actions(hero);
    struct Case {
        const char* text;
        int current;
        int state;
    };
    // The index and the state are checked separately. Index 25 with one action becomes -1 while
    // state 1 stays; state 7 becomes 0 while index 0 stays; a missing state loads as 0.
    const Case cases[] = {
        {R"({actions {action {name "swing"}}} {active_action 25} {dt_waiting 0.0} {state 1})", -1, 1},
        {R"({actions {action {name "swing"}}} {active_action 0} {dt_waiting 0.0} {state 7})", 0, 0},
        {R"({actions {action {name "swing"}}} {active_action -2} {dt_waiting 0.0})", -1, 0},
    };
    for (const Case& c : cases) {
        LoadInto(actions, c.text);
        EXPECT_EQ(actions.GetCurrent(), c.current) << c.text;
        EXPECT_EQ(actions.GetState(), c.state) << c.text;
        // The same manager is loaded three times and still holds one action, so loading replaces
        // the list instead of adding to it.
        EXPECT_EQ(actions.GetActions().size(), 1u);
    }
}

TEST_F(ActionManagerTest, AnUnknownActionNameLoadsWithoutDescriptionAndTheRestLoads) {
    ActionManager& actions = Actions(hero);
    LoadInto(actions, R"({actions {action {name "nothing"}} {action {name "quick"} {cool_down 2.0}}} {dt_waiting 0.0})");
    ASSERT_EQ(actions.GetActions().size(), 2u);
    // The entry keeps its place with a null description, so "quick" stays at index 1 and saved
    // indices still fit. Code that walks the list must expect the null.
    EXPECT_EQ(actions.GetActions()[0].GetStaticData(), nullptr);
    EXPECT_NEAR(actions.GetActions()[1].GetCoolDownLeft(), 2.0f, 1e-3f);
    EXPECT_EQ(actions.IndexOf(eTag("quick")), 1);

    // A cool-down longer than the game clock reaches ends at the clock's last moment.
    LoadInto(actions, R"({actions {action {name "quick"} {cool_down 1e30}}})");
    ASSERT_EQ(actions.GetActions().size(), 1u);
    // The tolerance is a whole second because floats near 4.29 million, the clock's full range in
    // seconds, are half a second apart.
    EXPECT_NEAR(actions.GetActions()[0].GetCoolDownLeft(), static_cast<float>(UINT32_MAX - eQuantImpl::current) * 0.001f, 1.0f);
}

// A cool-down is saved as its whole milliseconds left times 0.001 and read back to the nearest
// millisecond, so that a save loaded and saved again writes the same seconds (0.528, not 0.527).
TEST_F(ActionManagerTest, ACoolDownReadBackIsSavedAgainAsItWas) {
    ActionManager& actions = Actions(hero);
    // The seconds of the first {cool_down ...} in a saved text.
    const auto seconds = [](const std::string& text) {
        // Cuts from "{cool_down " up to the closing brace, or gives an empty text if there is no
        // cool-down. The first one is enough because the list holds a single action.
        const size_t at = text.find("{cool_down ");
        return at == std::string::npos ? std::string() : text.substr(at, text.find('}', at) - at);
    };
    for (uint32_t ms = 1; ms <= 2000; ++ms) {
        // Written by the same writer as the manager's own save, so the two texts can be compared
        // character by character.
        const std::string saved = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) {
            w["cool_down"] << static_cast<float>(ms) * 0.001f << xIo::xSdl::endl;
        });
        LoadInto(actions, "{actions {action {name \"quick\"} " + saved + "}}");
        ASSERT_EQ(actions.GetActions().size(), 1u);
        // No game time is run between loading and storing, so any difference would come from
        // rounding.
        const std::string again = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { actions.Store(w, nullptr); });
        ASSERT_EQ(seconds(again), seconds(saved)) << ms << " ms";
    }
}

TEST_F(ActionManagerTest, AManagerSavedMidActionLoadsAlikeAndFinishesAlike) {
    ActionManager& first = Actions(hero);
    first.AddAction(eTag("slash"));
    first.AddAction(eTag("swing"));
    // Slash finishes inside this call and is left cooling down, so the save holds a cool-down as
    // well as the waiting swing.
    first.StartActionByName(eTag("slash"), enemy);
    first.StartActionByName(eTag("swing"), enemy);
    // 1600 ms pass: swing has waited 1.6 s, and slash has about 1.4 of its 3 seconds left.
    Quant(10, 160);
    ASSERT_EQ(first.GetState(), ActionManager::STARTED);

    xEntity::eEntity* twin = Soldier("trooper", "red");
    ActionManager& second = Actions(twin);
    std::string text;
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(first, second, Store(), Load(), &text));
    EXPECT_NE(text.find("active_action"), std::string::npos);
    EXPECT_NE(text.find("cool_down"), std::string::npos);
    // The loaded target is the very same enemy entity, so both managers will strike one unit.
    EXPECT_EQ(second.GetTarget(), enemy);
    EXPECT_FLOAT_EQ(second.GetWaiting(), first.GetWaiting());

    // Both wait out the rest of the ten seconds and strike once each.
    const float before = HealthOf(enemy).GetValue();
    // 53 steps add 8480 ms to the 1600 already waited, 10080 ms in all. With 52 the wait would
    // stop at 9920 ms, before the limit.
    Quant(53, 160);
    EXPECT_EQ(first.GetState(), ActionManager::IDLE);
    EXPECT_EQ(second.GetState(), ActionManager::IDLE);
    // Both managers aim at this enemy, so the drop covers whatever the two of them dealt.
    const float one = before - HealthOf(enemy).GetValue();
    EXPECT_GT(one, 0.0f);
    EXPECT_NEAR(second.GetActions()[0].GetCoolDownLeft(), first.GetActions()[0].GetCoolDownLeft(), 1e-3f);
}

TEST_F(ActionManagerTest, ADeadTargetAtTheHitCancelsAndADeadOwnerCannotStart) {
    ActionManager& actions = Actions(hero);
    actions.AddAction(eTag("swing"));
    actions.StartActionByName(eTag("swing"), enemy);
    Game::GetDeathExtender(enemy)->Die();
    // The enemy is dead before the animation's start phase arrives, and once that has been handled
    // no action is current.
    Attack(hero, Game::Animation::WorkNotify::PHASE_START);
    EXPECT_EQ(actions.GetCurrent(), -1);
    // A living target, so that the refusal below comes from the hero's own death.
    xEntity::eEntity* other = Soldier("villager", "blue");
    Game::GetDeathExtender(hero)->Die();
    EXPECT_FALSE(actions.StartActionByName(eTag("swing"), other));
}

}  // namespace
