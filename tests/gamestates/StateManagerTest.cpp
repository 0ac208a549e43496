/*
 * Checks how the manager ties a tree to event routing: Init prepares the states and subscribes to
 * their ids, and the destructor deletes the tree and drops the subscriptions. The remaining tests
 * cover an event without a tree, a null root and an event sent during destruction.
 */
#include <gtest/gtest.h>

#include "StateTreeFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/EventRouting.h"
#include "support/BoxCapture.h"

namespace StateTests {
namespace {

TEST_F(StateTreeFixture, TheManagerSubscribesToEveryIdTheTreeNamesAndDropsThemAtTheEnd) {
    // No transition uses evOptions, so it can be subscribed only through Play's handles, which
    // must be filled before Init collects the ids.
    play->handles.insert(EV_OPTIONS);
    {
        GameStates::StateManager local;
        // The local manager owns the tree from here, so the fixture's pointers into it dangle
        // after this scope.
        local.Init(owned.release());
        for (int id : {EV_STARTUP, EV_BACK_TO_MAIN_MENU, EV_DONE, EV_QUIT, EV_SINGLE_GAME, EV_OPTIONS})
            EXPECT_TRUE(local.HasHandler(id)) << id;
        EXPECT_FALSE(local.HasHandler(7000063));
        EXPECT_EQ(xEventRouting::Count(EV_OPTIONS), 1);
    }
    EXPECT_EQ(xEventRouting::Count(EV_OPTIONS), 0);
    EXPECT_EQ(xEventRouting::Count(EV_STARTUP), 0);
}

TEST_F(StateTreeFixture, PrepareRunsOnceBeforeTheSubscription) {
    struct Preparing : TestState {
        using TestState::TestState;
        void Prepare() override {
            ++prepared;
            handles.insert(EV_OPTIONS);  // what Prepare sets up is subscribed
        }
        int prepared = 0;
    };
    // Added before Start, so that Init reaches it along with the rest of the tree.
    auto* extra = root->AddChild(std::make_unique<Preparing>(root->GetName(), "GameStatePreparing"));
    Start();
    EXPECT_EQ(extra->prepared, 1);
    EXPECT_TRUE(manager.HasHandler(EV_OPTIONS));
}

TEST(StateManagerTest, AnEventWithoutATreeIsReported) {
    GameStates::StateManager manager;
    xDebug::eCapture reports;
    // Called directly, because a manager without a tree has subscribed to nothing that Send could
    // reach.
    manager.HandleEvent(eEvent(EV_STARTUP, nullptr, "evStartup"));
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"GameStateManger has no main state at all."}));
}

TEST(StateManagerTest, ANullRootIsAssertedAndChangesNothing) {
    // Captures the assertion's message box and answers it with IDCANCEL, so the test can go on
    // after Init.
    TestSupport::BoxCapture boxes(xPlatform::IDCANCEL);
    GameStates::StateManager manager;
    manager.Init(nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find("main_game_state != NULL"), string::npos) << boxes.Boxes()[0].text;
    EXPECT_EQ(manager.MainState(), nullptr);
}

TEST(StateManagerTest, AnEventSentWhileTheTreeIsDeletedIsReportedAndDropped) {
    Journal journal;
    auto* root = new TestContainer(".", "GameStateMain", &journal);
    TestState* leaf = root->Leaf("GameStateLeaf");
    leaf->handles.insert(EV_DONE);
    // The leaf's destructor sends an id that the manager is still subscribed to, so the event
    // arrives while the tree is being deleted. Handling it would walk into a half-deleted tree.
    leaf->onDestroy = [] { eEvent(EV_DONE, nullptr, "evDone").Send(); };
    // Declared outside the inner scope, because the report comes from the manager's destructor.
    xDebug::eCapture reports;
    {
        GameStates::StateManager manager;
        manager.Init(root);
    }
    EXPECT_EQ(reports.Texts(),
              (std::vector<string>{"GameStateManager has recvieved event class eEventData during destructor call."}));
}

}  // namespace
}  // namespace StateTests
