// The interaction controls of the main game window: the slots by index, which control may start,
// and the control cool-down that a cancelled control starts and that makes the cursor locks wait.
#include "Game/gui/interface/ui_controls/InteractionControls.h"

#include <gtest/gtest.h>

#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "engine/core/Event.h"

namespace {

using Game::Ui::InteractionControls;

// Fills every slot with a recording control and works the slots, the window and the mouse locks
// together. SetUp hands each control over and keeps a raw pointer to it, through which the tests
// activate, deactivate or cancel one control and then ask the slots and the window what came of
// it. The cool-down is read from the window, and the locks sit in one shared instance, which is
// why they are reset both before and after each test.
class TestControl : public Game::Ui::Control {
public:
    void HandleInput(int code, int, int) override { inputs.push_back(code); }
    std::vector<int> inputs;
};

class InteractionControlsTest : public MainGameWindowTest::MainGameWindowFixture {
protected:
    void SetUp() override {
        MainGameWindowFixture::SetUp();
        Game::Ui::Control::RegisterTunables();
        Game::Ui::MouseLocks::Instance().Reset();
        for (int i = 0; i < InteractionControls::COUNT; ++i) {
            auto control = std::make_unique<TestControl>();
            // The raw pointer has to be read before the move below, which leaves the local
            // unique_ptr empty.
            made[i] = control.get();
            controls.SetControl(i, std::move(control));
        }
    }
    void TearDown() override {
        Game::Ui::MouseLocks::Instance().Reset();
        MainGameWindowFixture::TearDown();
    }

    InteractionControls controls;
    TestControl* made[InteractionControls::COUNT] = {};
};

TEST_F(InteractionControlsTest, OneControlAtATimeAndOnlyACancelStartsTheCooldown) {
    EXPECT_TRUE(controls.CanActivateControl(InteractionControls::UI_CONTROL_BUILD));
    made[InteractionControls::UI_CONTROL_FLAG]->Activate();
    // The loop takes in the running control's own index as well: an active control may not be
    // started a second time either.
    for (int i = 0; i < InteractionControls::COUNT; ++i) EXPECT_FALSE(controls.CanActivateControl(i)) << i;
    EXPECT_TRUE(controls.IsAnyControlActive());

    made[InteractionControls::UI_CONTROL_FLAG]->Deactivate(false);
    EXPECT_FLOAT_EQ(Window().GetControlCooldown(), 0.0f) << "a completed action starts no cool-down";
    made[InteractionControls::UI_CONTROL_BUILD]->Activate();
    controls.CancelAll();
    EXPECT_FLOAT_EQ(Window().GetControlCooldown(), 0.6f) << "\"zq_uiControlPauseTime\"";
    EXPECT_FALSE(controls.IsAnyControlActive());

    // The cancel above left 0.6 on the window, so it is cleared first; otherwise the next check
    // could not tell an old cool-down from a new one.
    Window().SetControlCooldown(0.0f);
    controls.CancelAll();
    EXPECT_FLOAT_EQ(Window().GetControlCooldown(), 0.0f) << "an inactive control starts none";

    controls.HandleInputAll(256, 1, 2);
    for (TestControl* control : made) EXPECT_EQ(control->inputs, std::vector<int>{256});
}

TEST_F(InteractionControlsTest, LocksAreNotLookedAtWhileTheCooldownRuns) {
    ASSERT_TRUE(Window().OpenInGame());
    Update();  // the first update after opening ends the window's own placement (7200031)
    Game::Ui::MouseLocks& locks = Game::Ui::MouseLocks::Instance();
    eEvent(Game::Ui::MouseLocks::EV_LOCK, new Game::Ui::LockEventData({"BuildingControl", 3})).Send();
    EXPECT_TRUE(locks.IsLocked(1));
    made[InteractionControls::UI_CONTROL_BUILD]->Activate();
    made[InteractionControls::UI_CONTROL_BUILD]->Cancel();
    EXPECT_FALSE(locks.IsLocked(1)) << "the release timer runs";
    // Three updates use up the 0.6 but for what float rounding may leave. IsCooldownOver already
    // takes such a rest as over, while the exact zero below needs one more update.
    Update(3);
    EXPECT_TRUE(Window().IsCooldownOver()) << "no control waits for the rounding rest";
    Update();
    EXPECT_EQ(Window().GetControlCooldown(), 0.0f);
    EXPECT_TRUE(locks.IsLocked(1));

    // A lock gone before the release still holds it until the next update.
    locks.SetReleasePending();
    eEvent(Game::Ui::MouseLocks::EV_UNLOCK, new Game::Ui::UnlockEventData("BuildingControl")).Send();
    EXPECT_FALSE(locks.IsLocked(1));
    EXPECT_TRUE(locks.IsLockedOrWasLocked(1));
    // This time the release is pending with no lock left, so the update has nothing to carry on
    // and the remembered lock ends too.
    locks.SetReleasePending();
    Update();
    EXPECT_FALSE(locks.IsLockedOrWasLocked(1));
}

}  // namespace
