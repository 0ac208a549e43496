// The main loop: Init, the frame step until the quit flag, Done; the frame events once per frame
// after the quant; quit by evQuit and by an unhandled close request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/core/QuantClock.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Screen.h"
#include "engine/scene/Manager.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace {

// A test clock: the frame lengths in order, then the last one again.
class ScriptedClock : public xApp::eFrameClock {
public:
    explicit ScriptedClock(std::vector<uint32_t> steps) : m_steps(std::move(steps)) {}
    uint32_t NextFrame() override {
        // With {16, 17, 17} the fourth and later calls stay at index 2. The list needs at least
        // one entry, because size() - 1 wraps round for an empty one.
        const uint32_t step = m_steps[std::min(m_next, m_steps.size() - 1)];
        ++m_next;
        return step;
    }

private:
    std::vector<uint32_t> m_steps;
    size_t m_next = 0;
};

// One list shared by the application and the event handlers, so that the order of their calls can
// be compared across objects. It outlives a test, which is why SetUp clears it.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

class TestApplication : public xApp::eApplication {
public:
    explicit TestApplication(int framesToRun) : m_framesToRun(framesToRun) {}
    void Init() override {
        Trace().push_back("Init");
        xApp::eApplication::Init();
    }
    bool RunFrame() override {
        ++frameSteps;
        const bool goOn = xApp::eApplication::RunFrame();
        // Quit comes after the base step, so the last frame runs in full. goOn was taken before
        // that, so the loop has to notice the flag by itself and not start another step.
        if (frameSteps == m_framesToRun) Quit();
        return goOn;
    }
    void Done() override {
        Trace().push_back("Done");
        xApp::eApplication::Done();
    }
    int frameSteps = 0;

private:
    int m_framesToRun;
};

struct FrameEvents : eEventable {
    FrameEvents() {
        for (int id : {xScene::EV_QUANT, xScene::EV_SOUND_UPDATE, xScene::EV_FRAME}) SetHandler(id, true);
    }
    // Stores the id as text, in the same list as "Init" and "Done".
    void HandleEvent(const eEvent& e) override { Trace().push_back(std::to_string(e.Id())); }
};

class ApplicationTest : public ::testing::Test {
protected:
    // Scene, registry, quant clock, trace and draw log are global, so each test starts by emptying
    // them. RegisterScene must follow ResetRegistry, or its entries would not be there for the
    // test.
    void SetUp() override {
        xScene::Close();
        xScene::eExtender::ResetRegistry();
        xScene::RegisterScene();
        eQuantImpl::Reset();
        Trace().clear();
        xRender::eDrawLog::Get().Clear();
    }
    void TearDown() override {
        xScene::Close();
        xApp::xMsw::Reset();
        xRender::screen.Reset();
    }
};

TEST_F(ApplicationTest, TenScriptedFramesRunTheFrameStepTenTimesAndStopOnTheQuitFlag) {
    // The pointer is not kept; the scene is reached through eScene::the below.
    new xScene::eScene();
    TestApplication app(10);
    app.SetClock(std::make_unique<ScriptedClock>(std::vector<uint32_t>{16, 17, 17}));
    EXPECT_EQ(xApp::eApplication::Run(app), 0);
    EXPECT_EQ(app.frameSteps, 10);
    EXPECT_EQ(app.Frames(), 10u);
    EXPECT_EQ(Trace().front(), "Init");
    EXPECT_EQ(Trace().back(), "Done");
    // The first frame lasts 16 and the other nine 17 each: 16 + 153 = 169.
    EXPECT_EQ(eQuantImpl::current, 16u + 9u * 17u);
    EXPECT_EQ(xScene::eScene::the->Quants(), 10u);
    EXPECT_EQ(xApp::eApplication::current, nullptr);
    EXPECT_EQ(xRender::eDrawLog::Get().LinesStartingWith("context main").size(), 10u);
}

TEST_F(ApplicationTest, FrameEventsComeOncePerFrameAfterTheQuantAlsoWhilePaused) {
    new xScene::eScene();
    FrameEvents events;
    TestApplication app(3);
    app.SetClock(std::make_unique<xApp::eFixedFrameClock>(20));
    // Only the address matters: it identifies who asked for the pause.
    int pauser = 0;
    struct PauseOnSecondFrame : eEventable {
        explicit PauseOnSecondFrame(int* who) : requester(who) { SetHandler(xScene::EV_FRAME, true); }
        void HandleEvent(const eEvent&) override {
            // The pause begins during the first EV_FRAME, when that frame's quant has already run,
            // so it takes effect from the second frame on.
            if (++frames == 1) xScene::eQuantControl::Get()->BeginPause(requester);
        }
        int* requester;
        int frames = 0;
    } pause(&pauser);
    xApp::eApplication::Run(app);
    // The first frame sends three events. 13064, the quant, is missing from the two paused frames,
    // while 10018 and 13065 still come in the same order.
    const std::vector<std::string> expected = {"Init", "13064", "10018", "13065", "10018", "13065",
                                               "10018", "13065", "Done"};
    EXPECT_EQ(Trace(), expected);
    // One quant of 20 ran; the two paused frames added nothing.
    EXPECT_EQ(eQuantImpl::current, 20u);
}

TEST_F(ApplicationTest, EvQuitAndUnhandledCloseRequestSetTheQuitFlag) {
    // The limit of 1000 frames only ends the loop if the quit event fails to.
    TestApplication app(1000);
    app.SetClock(std::make_unique<xApp::eFixedFrameClock>(1));
    struct QuitOnFrame : eEventable {
        QuitOnFrame() { SetHandler(xScene::EV_FRAME, true); }
        void HandleEvent(const eEvent&) override {
            // Sent from within the fourth frame, the event lets that frame finish and prevents a
            // fifth.
            if (++frames == 4) eEvent(xApp::EV_QUIT).Send();
        }
        int frames = 0;
    } quitter;
    xApp::eApplication::Run(app);
    EXPECT_EQ(app.frameSteps, 4);

    xApp::eApplication other;
    struct Handler : eEventable {
        Handler() { SetHandler(xApp::EV_CLOSE_REQUESTED, true); }
        // The answer travels back through the event's data, which RequestClose reads after
        // sending: true keeps the application running, false lets it set the quit flag.
        void HandleEvent(const eEvent& e) override { e.DataAs<xApp::eCloseEventData>()->handled = handle; }
        bool handle = true;
    } handler;
    other.RequestClose();
    EXPECT_FALSE(other.QuitRequested());
    handler.handle = false;
    other.RequestClose();
    EXPECT_TRUE(other.QuitRequested());
}

TEST_F(ApplicationTest, BaseQuantFollowsTheQuantControl) {
    xApp::eApplication app;
    app.Quant(10);  // no scene: nothing
    EXPECT_EQ(eQuantImpl::current, 0u);
    new xScene::eScene();
    int who = 0;
    // Speed multiplies the quant: 10 * 3 = 30.
    xScene::eQuantControl::Get()->BeginSpeed(&who, 3.0f);
    app.Quant(10);
    EXPECT_EQ(eQuantImpl::current, 30u);
    // A pause wins over the speed the same requester still holds, so the clock stays at 30.
    xScene::eQuantControl::Get()->BeginPause(&who);
    app.Quant(10);
    EXPECT_EQ(eQuantImpl::current, 30u);
}

TEST_F(ApplicationTest, MainContextHoldsTheEngineOperationsAfterInit) {
    xApp::eApplication app;
    app.Init();
    EXPECT_EQ(xApp::eApplication::current, &app);
    // The count and both ends are pinned, so adding an operation or moving the first or last one
    // breaks this test.
    ASSERT_EQ(app.RC.Operations().size(), 24u);
    EXPECT_EQ(app.RC.Operations().front(), "debug");
    EXPECT_EQ(app.RC.Operations().back(), "sprite.batching");
    app.Done();
    EXPECT_EQ(xApp::eApplication::current, nullptr);
}

TEST(WindowTest, MainWindowActivationSendsEighteenOnChange) {
    struct Active : eEventable {
        Active() { SetHandler(xApp::EV_MAIN_WINDOW_ACTIVE, true); }
        void HandleEvent(const eEvent& e) override { values.push_back(e.DataAs<xApp::eActiveEventData>()->active); }
        std::vector<int> values;
    } active;
    // The window list is static and this test has no fixture, so it clears the list itself at both
    // ends.
    xApp::xMsw::Reset();
    const int splash = xApp::xMsw::Create("splash");
    xApp::xMsw::Activate(splash);
    const int main = xApp::xMsw::Create("std");
    // Creating the "std" window makes it the screen's window, before it is ever activated.
    EXPECT_EQ(xRender::screen.Window(), main);
    xApp::xMsw::Activate(main);
    xApp::xMsw::Activate(main);
    xApp::xMsw::SetActive(main, false);
    xApp::xMsw::SetActive(splash, true);
    // Five activation calls give two events: main becoming active, then inactive. The second
    // Activate(main) changes nothing, and the splash window's changes are not reported, although
    // its own flag is set.
    const std::vector<int> expected = {1, 0};
    EXPECT_EQ(active.values, expected);
    EXPECT_TRUE(xApp::xMsw::Find(splash)->active);
    xApp::xMsw::Destroy(main);
    EXPECT_EQ(xApp::xMsw::Find(main), nullptr);
    // Destroying the main window also detaches it from the screen, where 0 means no window.
    EXPECT_EQ(xRender::screen.Window(), 0);
    xApp::xMsw::Reset();
}

}  // namespace
