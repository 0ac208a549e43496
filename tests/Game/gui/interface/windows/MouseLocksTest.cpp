// The cursor-lock registry: locks by name and kind, the snapshot that outlives a lock until the
// next update after a release, and its console commands.
#include <gtest/gtest.h>

#include "Game/gui/interface/windows/MouseLocks.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/script/Console.h"

namespace {

using Game::Ui::LockEventData;
using Game::Ui::MouseLocks;
using Game::Ui::UnlockEventData;

// Checks the cursor-lock registry through the same events and console commands that the game uses.
// Lock and unlock events change the list of active locks, while a separate snapshot keeps
// answering for a lock that has gone until an update follows a release. The registry is a single
// shared instance, so each test starts and ends with a reset.
class MouseLocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Locks().Reset();
        Locks().OnUpdate();
        Game::Ui::RegisterMouseLockCommands();
    }
    void TearDown() override { Locks().Reset(); }
    static MouseLocks& Locks() { return MouseLocks::Instance(); }
    static void Lock(const char* name, int kind) { eEvent(MouseLocks::EV_LOCK, new LockEventData({name, kind})).Send(); }
    static void Unlock(const char* name) { eEvent(MouseLocks::EV_UNLOCK, new UnlockEventData(name)).Send(); }
};

TEST_F(MouseLocksTest, KindsOfTheSelectionsButtonClasses) {
    // Each pair is an input and the kind expected for it. Inputs 0 and 2 share kind 1, 4 gives
    // kind 0, which never locks, and both 3 and -1 give kind 3, which holds both buttons.
    const int cases[][2] = {{0, 1}, {1, 2}, {2, 1}, {4, 0}, {3, 3}, {-1, 3}};
    for (const auto& c : cases) EXPECT_EQ(MouseLocks::KindForInput(c[0]), c[1]) << c[0];
}

TEST_F(MouseLocksTest, ALeftLockHoldsTheLeftButtonOnlyAndBothHoldsBoth) {
    Lock("FlagControl", 1);
    EXPECT_TRUE(Locks().IsLocked(1));
    EXPECT_FALSE(Locks().IsLocked(2));
    EXPECT_FALSE(Locks().IsLocked(0)) << "kind 0 is never locked";
    // Kinds behave like bits: 3 covers 1 and 2, so this second lock makes kind 2 report as locked
    // although no lock of kind 2 was made.
    Lock("eAtom_zqLockGuiInput", 3);
    EXPECT_TRUE(Locks().IsLocked(2));
}

TEST_F(MouseLocksTest, OneUnlockRemovesEveryLockOfItsName) {
    Lock("BuildingControl", 3);
    Lock("BuildingControl", 3);
    Unlock("BuildingControl");
    EXPECT_TRUE(Locks().Active().empty());
    // The pan events carry no name or kind. The registry supplies its own lock for them and
    // removes it when the pan ends.
    eEvent(MouseLocks::EV_PAN_STARTED).Send();
    EXPECT_TRUE(Locks().IsLocked(2)) << "a camera pan locks both buttons";
    eEvent(MouseLocks::EV_PAN_ENDED).Send();
    EXPECT_FALSE(Locks().IsLocked(2));
}

TEST_F(MouseLocksTest, ALockGoneBeforeTheReleaseStillHoldsItUntilTheNextUpdate) {
    Lock("SpellCastControl", 1);
    Unlock("SpellCastControl");
    EXPECT_FALSE(Locks().IsLocked(1));
    // IsLocked looks at the active locks only, while this query also counts the snapshot, which
    // still holds the lock just removed.
    EXPECT_TRUE(Locks().IsLockedOrWasLocked(1));
    EXPECT_FALSE(Locks().IsLockedOrWasLocked(0));
    Locks().OnUpdate();
    EXPECT_TRUE(Locks().IsLockedOrWasLocked(1)) << "no release since the last update";
    // An update alone keeps the snapshot. Only an update that finds a release pending drops it, so
    // the flag must be set before OnUpdate.
    Locks().SetReleasePending();
    Locks().OnUpdate();
    EXPECT_FALSE(Locks().IsLockedOrWasLocked(1));
}

TEST_F(MouseLocksTest, TheDumpListsTheActiveLockNamesAndForceUnlockEmptiesBothLists) {
    // The capture must exist before the first command, since the expected lines cover both dumps:
    // an empty one with only its braces, then one with names and no kinds.
    xConsole::eCapture console;
    xConsole::ExecString("zqDumpUiCursorLocks");
    Lock("FlagControl", 1);
    Lock("pan", 3);
    xConsole::ExecString("zqDumpUiCursorLocks");
    EXPECT_EQ(console.Lines(), (std::vector<string>{"ui cursor locks = {", "}", "ui cursor locks = {", "FlagControl", "pan", "}"}));
    xConsole::ExecString("zqForceUnlockUiCursor");
    EXPECT_TRUE(Locks().Active().empty());
    // The forced unlock clears the snapshot too, without waiting for a release and an update.
    EXPECT_TRUE(Locks().Snapshot().empty());
}

}  // namespace
