/*
 * Drives state containers with events and checks which child ends up active and what was
 * journalled, printed, reported or thrown. The fixture tests hand the Main/Menu/Game tree to the
 * manager with Start and then post events with Send or pass them to the root; Start has to come
 * first, because a manager without a tree only reports the event. The other tests build a flat
 * group and call it directly. In a transition table a null source is the entry point and a null
 * target is the exit point.
 */
#include <gtest/gtest.h>

#include "StateTreeFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "gamestates/Exceptions.h"

namespace StateTests {
namespace {

using GameStates::EInvalidEvent;
using GameStates::EInvalidTransition;

TEST_F(StateTreeFixture, AnEventGoesToTheActiveChildThenToTheContainersTransition) {
    Start();
    xConsole::eCapture console;
    Send(EV_STARTUP, "evStartup");
    EXPECT_EQ(root->ActiveChild(), menu);
    EXPECT_TRUE(menu->IsActive());

    // Menu handles no ids, so it declines and the root takes its row Menu --evSingleGame--> Game.
    // Game is activated with that same event and uses it again to find its own entry row, to Load.
    Send(EV_SINGLE_GAME, "evSingleGame");
    // evStartup is absent because it reached Menu through Activate, not through ReceiveEvent.
    EXPECT_EQ(menu->received, (std::vector<int>{EV_SINGLE_GAME}));  // offered to the child first
    EXPECT_EQ(root->ActiveChild(), game);
    EXPECT_EQ(game->ActiveChild(), load);
    EXPECT_FALSE(menu->IsActive());

    Send(EV_DONE, "evDone");  // handled inside the child container: the root does not move
    EXPECT_EQ(root->ActiveChild(), game);
    EXPECT_EQ(game->ActiveChild(), play);

    // GameStateMain is absent because the root itself is not activated. A container writes its own
    // entry before it starts its child, so +GameStateGame precedes +GameStateLoad.
    EXPECT_EQ(journal, (Journal{"+GameStateMenu", "-GameStateMenu", "+GameStateGame", "+GameStateLoad",
                                "-GameStateLoad", "+GameStatePlay"}));
    // The console order differs from the journal: the container's line follows its child's, since
    // it is printed once Load is active.
    const std::vector<string> lines = console.Lines();
    EXPECT_EQ(lines, (std::vector<string>{
                         ".\\GameStateMain\\GameStateMenu activated on \"evStartup\"",
                         ".\\GameStateMain\\GameStateMenu deactivated",
                         ".\\GameStateMain\\GameStateGame\\GameStateLoad activated on \"evSingleGame\"",
                         "Game state container .\\GameStateMain\\GameStateGame activated on evSingleGame",
                         ".\\GameStateMain\\GameStateGame\\GameStateLoad deactivated",
                         ".\\GameStateMain\\GameStateGame\\GameStatePlay activated on \"evDone\"",
                     }));
    EXPECT_EQ(console.Pieces().front().mode, 1);  // leaf lines are info lines
}

TEST_F(StateTreeFixture, AnExitTransitionLetsTheParentMoveOnTheSameEventInOneDelivery) {
    Start();
    Send(EV_STARTUP, "evStartup");
    Send(EV_SINGLE_GAME, "evSingleGame");
    Send(EV_DONE, "evDone");
    // Only the way out is compared below, so the entries of the way in are dropped.
    journal.clear();

    // Play takes its row to [EXIT], which leaves Game without a child; the root then looks up the
    // same event from Game and moves to Menu. Play appears once in the journal, so deactivating
    // the emptied Game does not deactivate it again.
    Send(EV_BACK_TO_MAIN_MENU, "evBackToMainMenu");
    EXPECT_EQ(journal, (Journal{"-GameStatePlay", "-GameStateGame", "+GameStateMenu"}));
    EXPECT_EQ(game->ActiveChild(), nullptr);
    EXPECT_EQ(root->ActiveChild(), menu);

    // Back at its entry point, the container is entered again as the first time.
    Send(EV_SINGLE_GAME, "evSingleGame");
    EXPECT_EQ(game->ActiveChild(), load);
}

TEST_F(StateTreeFixture, AnExitWithoutAParentTransitionLeavesBothAtRest) {
    Start();
    Send(EV_STARTUP, "evStartup");
    Send(EV_SINGLE_GAME, "evSingleGame");
    Send(EV_DONE, "evDone");
    // Only Play -> [EXIT] knows the event: the root has nothing from Game for it.
    game->RegisterTransition(play, EV_OPTIONS, "evOptions", nullptr);
    journal.clear();

    // The event goes to the root directly because the answer is checked: it is false although Play
    // was left, since the root made no transition of its own. Game stays the root's active child,
    // with no child inside it.
    EXPECT_FALSE(root->ReceiveEvent(eEvent(EV_OPTIONS, nullptr, "evOptions")));
    EXPECT_EQ(game->ActiveChild(), nullptr);
    EXPECT_EQ(root->ActiveChild(), game);
    EXPECT_EQ(journal, (Journal{"-GameStatePlay"}));
}

TEST_F(StateTreeFixture, AnEventNobodyKnowsIsIgnored) {
    Start();
    Send(EV_STARTUP, "evStartup");
    // evDone is only in Game's table, as Load --evDone--> Play. Menu is the active child, so Game
    // is not asked, and the root has no row from Menu for it.
    EXPECT_FALSE(root->ReceiveEvent(eEvent(EV_DONE, nullptr, "evDone")));
    EXPECT_EQ(root->ActiveChild(), menu);
    EXPECT_TRUE(menu->IsActive());
}

TEST_F(StateTreeFixture, AnEventTheChildHandlesIsNeverLookedUpInTheTable) {
    Start();
    Send(EV_STARTUP, "evStartup");
    // The id may be added after Start: evSingleGame is subscribed already through the transition
    // tables, and TestState looks into handles at each call.
    menu->handles.insert(EV_SINGLE_GAME);
    Send(EV_SINGLE_GAME, "evSingleGame");
    EXPECT_EQ(root->ActiveChild(), menu);
    EXPECT_TRUE(menu->IsActive());
    EXPECT_EQ(game->ActiveChild(), nullptr);
}

// The tree's own route Game --evQuit--> Menu leaves Game without its exit point: Play stays
// active and recorded, and entering Game again finds only Play's transitions.
TEST_F(StateTreeFixture, LeavingAContainerAroundItsExitLeavesAStaleChild) {
    Start();
    Send(EV_STARTUP, "evStartup");
    Send(EV_SINGLE_GAME, "evSingleGame");
    Send(EV_DONE, "evDone");
    Send(EV_QUIT, "evQuit");
    EXPECT_EQ(root->ActiveChild(), menu);
    EXPECT_EQ(game->ActiveChild(), play);
    EXPECT_TRUE(play->IsActive());

    try {
        // Play is still recorded, so the lookup starts from Play, whose one row is for
        // evBackToMainMenu. The entry row for evSingleGame is not considered, though the message
        // names the entry point. The exception travels through Send to this caller.
        Send(EV_SINGLE_GAME, "evSingleGame");
        FAIL() << "the container was entered again";
    } catch (const EInvalidEvent& error) {
        EXPECT_STREQ(error.what(),
                     "GameStateGame::Activate; any transition <[ENTRY POINT] -> ?} doesnt exists in this GameState "
                     "Container!; Event : evSingleGame");
    }
}

TEST(StateContainerTest, AContainerWithoutAnEntryForTheEventRefusesActivation) {
    TestContainer group("", "GameStateGroup");
    TestState* a = group.Leaf("GameStateA");
    // The one entry row is for evDone, so evStartup finds nothing and the throw comes before a
    // child is recorded.
    group.RegisterTransition(nullptr, EV_DONE, "evDone", a);
    try {
        group.Activate(eEvent(EV_STARTUP, nullptr, "evStartup"));
        FAIL() << "activated without an entry transition";
    } catch (const EInvalidEvent& error) {
        EXPECT_STREQ(error.what(),
                     "GameStateGroup::Activate; any transition <[ENTRY POINT] -> ?} doesnt exists in this GameState "
                     "Container!; Event : evStartup");
    }
    EXPECT_EQ(group.ActiveChild(), nullptr);
}

TEST(StateContainerTest, RegistrationRefusesBadTransitionsWithTheirText) {
    TestContainer group(".", "GameStateGroup");
    TestState* a = group.Leaf("GameStateA");
    TestState* b = group.Leaf("GameStateB");
    TestState outsider(".", "GameStateX");
    // This valid row is what the duplicate case below collides with, and the one row left at the
    // end.
    group.RegisterTransition(a, EV_BACK_TO_MAIN_MENU, "evBackToMainMenu", b);

    // One refused call with its exact text, in which a null source reads [ENTRY POINT] and a null
    // target [EXIT POINT].
    struct Case {
        GameStates::IStateTreeItem* source;
        int id;
        const char* name;
        GameStates::IStateTreeItem* target;
        const char* message;
    };
    const Case cases[] = {
        {a, EV_DONE, "evDone", a,
         "GameStateGroup::RegisterTransition; transition ['GameStateA' --> 'GameStateA' with 'evDone']: state cannot "
         "transite to himself!"},
        {&outsider, EV_DONE, "evDone", nullptr,
         "GameStateGroup::RegisterTransition; transition ['GameStateX' --> '[EXIT POINT]' with 'evDone']: source "
         "state is not registered!"},
        {nullptr, EV_DONE, "evDone", &outsider,
         "GameStateGroup::RegisterTransition; transition ['[ENTRY POINT]' --> 'GameStateX' with 'evDone']: "
         "destination state is not registered!"},
        {a, EV_BACK_TO_MAIN_MENU, "evBackToMainMenu", b,
         "GameStateGroup::RegisterTransition; transition ['GameStateA' --> 'GameStateB' with 'evBackToMainMenu']: "
         "transtion already registered!"},
        // The checks come in order: a self transition of an outsider is reported as such.
        {&outsider, EV_DONE, "evDone", &outsider,
         "GameStateGroup::RegisterTransition; transition ['GameStateX' --> 'GameStateX' with 'evDone']: state cannot "
         "transite to himself!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            group.RegisterTransition(c.source, c.id, c.name, c.target);
            // ADD_FAILURE lets the remaining cases run, where FAIL would return from the test.
            ADD_FAILURE() << "accepted";
        } catch (const EInvalidTransition& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // A refused row must not be stored, whichever check refused it.
    EXPECT_EQ(group.Transitions().size(), 1u);
}

TEST(StateContainerTest, TheFirstOfTwoTransitionsOnOneEventIsTakenAndEntryToExitIsAccepted) {
    TestContainer group(".", "GameStateGroup");
    TestState* a = group.Leaf("GameStateA");
    TestState* b = group.Leaf("GameStateB");
    TestState* c = group.Leaf("GameStateC");
    group.RegisterTransition(nullptr, EV_STARTUP, "evStartup", a);
    group.RegisterTransition(a, EV_BACK_TO_MAIN_MENU, "evBackToMainMenu", b);
    // A duplicate is the same source, event and target, so a second target for the same source and
    // event passes. The lookup takes the earlier row, to b.
    EXPECT_NO_THROW(group.RegisterTransition(a, EV_BACK_TO_MAIN_MENU, "evBackToMainMenu", c));
    // Null on both sides does not count as a self transition, although the two pointers are equal.
    EXPECT_NO_THROW(group.RegisterTransition(nullptr, EV_QUIT, "evQuit", nullptr));

    EXPECT_TRUE(group.ReceiveEvent(eEvent(EV_STARTUP, nullptr, "evStartup")));
    EXPECT_TRUE(group.ReceiveEvent(eEvent(EV_BACK_TO_MAIN_MENU, nullptr, "evBackToMainMenu")));
    EXPECT_EQ(group.ActiveChild(), b);
    EXPECT_FALSE(c->IsActive());
}

TEST(StateContainerTest, AddingAChildTwiceKeepsOneEntry) {
    TestContainer group(".", "GameStateGroup");
    TestState* a = group.Leaf("GameStateA");
    // Leaf has already added this child, so the second call hands back the same pointer and adds
    // no entry.
    EXPECT_EQ(group.AddChild(static_cast<GameStates::IStateTreeItem*>(a)), a);
    EXPECT_EQ(group.Children().size(), 1u);
}

TEST(StateContainerTest, AStateChangeFromInsideAnActivationIsReportedAndCarriedOut) {
    TestContainer group(".", "GameStateGroup");
    TestState* a = group.Leaf("GameStateA");
    TestState* b = group.Leaf("GameStateB");
    group.RegisterTransition(nullptr, EV_STARTUP, "evStartup", a);
    group.RegisterTransition(a, EV_DONE, "evDone", b);
    // This runs inside the OnActivate of the first state, while the group is still handling
    // evStartup, so the second ReceiveEvent is nested in the first.
    a->onActivate = [&](const eEvent&) { group.ReceiveEvent(eEvent(EV_DONE, nullptr, "evDone")); };

    xDebug::eCapture reports;
    EXPECT_TRUE(group.ReceiveEvent(eEvent(EV_STARTUP, nullptr, "evStartup")));
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Cannot activate game state from OnActivate: "
                                                    "activeState=.\\GameStateGroup\\GameStateA, event=evDone, "
                                                    "t.to=.\\GameStateGroup\\GameStateB"}));
    // The nested call has already moved the group on when the outer one resumes, so the outer one
    // must not set the active child again after the activation returns.
    EXPECT_EQ(group.ActiveChild(), b);
    EXPECT_FALSE(a->IsActive());
    EXPECT_TRUE(b->IsActive());
    EXPECT_FALSE(group.InTransition());
}

TEST(StateContainerTest, ARefusedActivationLeavesTheTargetActiveAndTheContainerOutOfTransition) {
    TestContainer group(".", "GameStateGroup");
    TestState* a = group.Leaf("GameStateA");
    group.RegisterTransition(nullptr, EV_STARTUP, "evStartup", a);
    a->accept = false;
    // The refusal leaves ReceiveEvent as an exception. The target is recorded before it is
    // activated and is not rolled back, but the in-transition mark has to be cleared on this path
    // too, or the group would stay in transition for good.
    EXPECT_THROW(group.ReceiveEvent(eEvent(EV_STARTUP, nullptr, "evStartup")), EInvalidEvent);
    EXPECT_EQ(group.ActiveChild(), a);
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(group.InTransition());
}

}  // namespace
}  // namespace StateTests
