// What a frame does for the presentation: the visible entities drawn through the painters, the
// camera control updated, and sounds going on while the game is paused.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/QuantClock.h"
#include "engine/render/DrawLog.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/scene/Sound.h"
#include "engine/ui/CameraControl.h"

namespace {

// Quits from inside its first frame, so Run comes back after a single pass instead of looping.
class OneFrame : public xApp::eApplication {
public:
    // The fixed clock makes every frame 16 ms whatever the machine does, which is what lets the
    // test below expect a step of exactly 0.016 s.
    OneFrame() { SetClock(std::make_unique<xApp::eFixedFrameClock>(16)); }
    bool RunFrame() override {
        xApp::eApplication::RunFrame();
        Quit();
        return false;
    }
};

class CountingControl : public xSceneControl::eCameraControl {
public:
    // Records the step, then hands it on to the base class so its own update still runs.
    void Update(bool frameStep, float seconds) override {
        ++updates;
        lastStep = seconds;
        EXPECT_TRUE(frameStep);
        xSceneControl::eCameraControl::Update(frameStep, seconds);
    }
    int updates = 0;
    float lastStep = 0.0f;
};

class PresentationFrameTest : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(Load("single_missions/sample"));
        // Cleared after the load, so the log compared later holds only what the frame itself
        // draws.
        xRender::eDrawLog::Get().Clear();
    }
};

TEST_F(PresentationFrameTest, AFrameDrawsTheVisibleEntitiesAndUpdatesTheCamera) {
    xScene::eScene::the->FindEntity(eEntityObjectId(3))->Visible(false);
    CountingControl control;
    // The global points at a local, so it has to be set back to null before the test returns.
    xSceneControl::current_cc = &control;
    OneFrame app;
    xApp::eApplication::Run(app);
    xSceneControl::current_cc = nullptr;
    EXPECT_EQ(xRender::eDrawLog::Get().LinesStartingWith("entity "),
              (std::vector<std::string>{"entity 1", "entity 4", "entity 2", "entity 5", "entity 0", "entity 6", "entity 7",
                                        "entity 8", "entity 9", "entity 10", "entity 11", "entity 12", "entity 13",
                                        "entity 14"}))
        << "in list order, the hidden hero left out, the tavern's pieces last";
    EXPECT_EQ(control.updates, 1);
    EXPECT_FLOAT_EQ(control.lastStep, 0.016f);
}

TEST_F(PresentationFrameTest, SoundsGoOnWhileTheGameIsPaused) {
    // At 16 ms a step, a 40 ms sound is still playing after two steps (32 ms) and over after the
    // third (48 ms).
    xScene::xSound::SetScriptedLength(40);
    const int handle = xScene::xSound::Start("/sound/interface/click.wav", false);
    int pauser = 0;
    xScene::eQuantControl::Get()->BeginPause(&pauser);
    xApp::eApplication app;
    // Read once the pause has begun; three steps later the game's time must still equal it.
    const uint32_t time = eQuantImpl::current;
    app.Quant(16);
    app.Quant(16);
    EXPECT_TRUE(xScene::xSound::IsPlaying(handle));
    app.Quant(16);
    EXPECT_FALSE(xScene::xSound::IsPlaying(handle)) << "48 ms played";
    EXPECT_EQ(eQuantImpl::current, time) << "the game itself stands";
    xScene::xSound::SetScriptedLength(1000);
}

}  // namespace
