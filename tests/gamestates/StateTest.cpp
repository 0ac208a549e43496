/*
 * Checks a single leaf state without a container or manager: activation, refusal, repeated calls
 * and its path names. TestState steers the outcome through accept, and the effects are read from
 * the exception text, the captured reports and the journal.
 */
#include <gtest/gtest.h>

#include "TestStates.h"
#include "engine/core/DebugCapture.h"
#include "gamestates/Exceptions.h"

namespace StateTests {
namespace {

TEST(StateTest, ARefusedActivationThrowsAndTheStateStaysActive) {
    TestState state(".\\GameStateMain", "GameStateLoad");
    // Makes OnActivate return false, which Activate turns into an exception. The state is marked
    // active all the same, and the throw does not undo it.
    state.accept = false;
    try {
        state.Activate(eEvent(7000142, nullptr, "evSingleGame"));
        FAIL() << "the refusal was not thrown";
    } catch (const GameStates::EInvalidEvent& error) {
        EXPECT_STREQ(error.what(),
                     "GameStateLoad::Activate; event is NOT PROCESSED in GameStateLoad::OnActivate!; Event : "
                     "evSingleGame");
    }
    EXPECT_TRUE(state.IsActive());
}

TEST(StateTest, AnEventWithoutANameLeavesTheNameEmptyInTheText) {
    TestState state(".", "GameStateLoad");
    state.accept = false;
    try {
        // The event carries an id only. The text ends after "Event : " and does not fall back to
        // the number 42.
        state.Activate(eEvent(42));
        FAIL();
    } catch (const GameStates::EInvalidEvent& error) {
        EXPECT_STREQ(error.what(), "GameStateLoad::Activate; event is NOT PROCESSED in GameStateLoad::OnActivate!; Event : ");
    }
}

TEST(StateTest, ActivatingTwiceAndDeactivatingTwiceAreReportedAndGoOn) {
    Journal journal;
    TestState state(".", "GameStateLoad", &journal);
    xDebug::eCapture reports;
    state.Activate(eEvent(1, nullptr, "evA"));
    state.Activate(eEvent(1, nullptr, "evA"));
    state.Deactivate();
    state.Deactivate();
    // Two calls each way give one report each: the first Activate and the first Deactivate are in
    // order, the second ones are not.
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"GameStateLoad::OnActivate() was called on active state.",
                                                    "GameStateLoad::OnDeactivate() was called on inactive state."}));
    // A repeated call is reported but not blocked, so OnActivate and OnDeactivate each run twice.
    EXPECT_EQ(journal, (Journal{"+GameStateLoad", "+GameStateLoad", "-GameStateLoad", "-GameStateLoad"}));
    EXPECT_FALSE(state.IsActive());
}

TEST(StateTest, TheFullPathIsTheStoredNameAndTheClassName) {
    TestState root(".", "GameStateMain");
    TestState nested(".\\GameStateMain", "GameStateMenu");
    // The parts are joined with a backslash, "." and "GameStateMain" giving ".\GameStateMain".
    // That result is the stored name a child of this state gets.
    EXPECT_EQ(root.GetName(), ".\\GameStateMain");
    EXPECT_EQ(nested.GetName(), ".\\GameStateMain\\GameStateMenu");
    EXPECT_EQ(GameStates::GetStateClassName(nested), "GameStateMenu");
}

}  // namespace
}  // namespace StateTests
