// The camera and fog helpers of the game states: one camera control however often a state is
// entered, the camera kept in place when a state comes back from an overlay, a release that leaves
// another control in charge, and the fog of war on while a state of play runs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/engine_control/GameStateCameraInitHelper.h"
#include "Game/engine_control/GameStateInitGameHelper.h"
#include "Game/CameraControl/ZQCameraControl.h"
#include "SampleGame.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/io/Repository.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fog.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CameraControl.h"
#include "host/LevelRun.h"

namespace {

using GameStates::GameStateCameraInitHelper;
using GameStates::GameStateInitGameHelper;

// Records each start the init helper announces as a number, so a test can compare the whole
// sequence at once: 0 for a fresh entry, 1 for a return from an overlay.
class GameInitializedListener : public eEventable {
public:
    GameInitializedListener() { SetHandler(GameStateInitGameHelper::EV_GAME_INITIALIZED, true); }
    void HandleEvent(const eEvent& event) override {
        const auto* data = dynamic_cast<const GameStates::GameInitializedEventData*>(event.Data());
        // An event whose data is of another type counts as -1, which fails the comparison instead
        // of being dropped.
        returning.push_back(data ? static_cast<int>(data->returning) : -1);
    }
    std::vector<int> returning;
};

class GameStateInitHelpersTest : public ::testing::Test {
protected:
    // The helpers are locals of the test body and are gone by now, so the engine's pointer is
    // cleared before the level closes. Only one test loads a level, hence the check of the current
    // scene.
    void TearDown() override {
        xSceneControl::current_cc = nullptr;
        if (xScene::eScene::the) Host::CloseLevel();
        xIo::xRepository::Reset();
    }
};

TEST_F(GameStateInitHelpersTest, TheCameraHelperMakesOneControlAndKeepsItsPlaceWhenReturning) {
    GameStateCameraInitHelper helper;
    helper.Init(false);
    xSceneControl::eCameraControl* first = helper.CameraControl();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(xSceneControl::current_cc, first);
    ASSERT_NE(dynamic_cast<Game::ZQCameraControl*>(first), nullptr) << "\"cam_type\" names the strategy control";

    // Any distance other than the default 50 would do: with 30, keeping the view and resetting it
    // give different results.
    xRender::cameraPerspective.Distance(30.0f);
    helper.Release();
    EXPECT_EQ(xSceneControl::current_cc, nullptr);
    // The same helper is entered again after its release, so the pointer must be both unchanged
    // and back in charge.
    helper.Init(true);
    EXPECT_EQ(helper.CameraControl(), first) << "a second Init makes no second control";
    EXPECT_EQ(xSceneControl::current_cc, first);
    EXPECT_FLOAT_EQ(xRender::cameraPerspective.Distance(), 30.0f) << "returning from an overlay keeps the camera";

    helper.Release();
    helper.Init(false);
    EXPECT_FLOAT_EQ(xRender::cameraPerspective.Distance(), 50.0f) << "entered afresh: the default view";
}

TEST_F(GameStateInitHelpersTest, ReleaseLeavesAnotherControlInCharge) {
    GameStateCameraInitHelper helper;
    helper.Init(true);
    xSceneControl::eCameraControl other;
    // Stands for a control that took over after Init; Release may clear the engine's pointer only
    // while it still names the helper's own control.
    xSceneControl::current_cc = &other;
    helper.Release();
    EXPECT_EQ(xSceneControl::current_cc, &other);
    xSceneControl::current_cc = nullptr;
    {
        // No Release is called here, so it is the end of the scope, the helper's destructor, that
        // has to take the control out of charge.
        GameStateCameraInitHelper gone;
        gone.Init(true);
    }
    EXPECT_EQ(xSceneControl::current_cc, nullptr) << "the engine does not point at a control that went";
}

TEST_F(GameStateInitHelpersTest, AStateOfPlayHasTheFogOnAndAnnouncesItsStart) {
    EngineControlTest::RegisterOnce();
    ASSERT_TRUE(EngineControlTest::MountSample());
    ASSERT_TRUE(Host::LoadLevel("single_missions/sample"));
    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    ASSERT_NE(fog, nullptr);
    // Switched off first, so that the fog found on below is the work of Init.
    fog->Enabled(false);
    // Must exist before the first Init, or the fresh start would go unheard and the list would
    // lack its 0.
    GameInitializedListener listener;
    GameStateInitGameHelper helper;
    xConsole::eCapture console;
    helper.Init(false);
    for (const xConsole::eCapture::ePiece& piece : console.Pieces())
        EXPECT_NE(piece.mode, xConsole::MODE_ERROR) << "a mission without a castle is no error to the camera: " << piece.text;
    EXPECT_TRUE(fog->Enabled());
    EXPECT_EQ(xSceneControl::current_cc, helper.CameraControl());
    helper.Release();
    EXPECT_FALSE(fog->Enabled());
    EXPECT_EQ(xSceneControl::current_cc, nullptr);
    helper.Init(true);
    EXPECT_EQ(listener.returning, (std::vector<int>{0, 1}));
    helper.Release();
}

}  // namespace
