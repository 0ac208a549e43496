// The loading screen's frames: inside one load of the sample level a handler hears the load begin,
// the progress events with the item loaded, and the end; the frames it renders from the progress
// events reach the draw log between them, as loading frames (no frame events of their own).
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/io/CacheThread.h"
#include "engine/render/DrawLog.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/SceneTestSupport.h"

namespace {

// The loading screen: writes what it hears into the draw log and draws a frame on each progress.
class LoadingScreen : public eEventable {
public:
    LoadingScreen() {
        for (int id : {xScene::EV_LOAD_BEGIN, xScene::EV_LOAD_PROGRESS, xScene::EV_LOAD_END, xScene::EV_SOUND_UPDATE,
                       xScene::EV_FRAME})
            SetHandler(id, true);
    }
    void HandleEvent(const eEvent& event) override {
        std::string line = "event " + std::to_string(event.Id());
        if (auto* progress = event.DataAs<xScene::eProgressEventData>()) {
            line += " " + progress->text;
            items += progress->text.empty() ? 0 : 1;
        }
        xRender::eDrawLog::Get().Add(line);
        if (event.Id() == xScene::EV_LOAD_PROGRESS) {
            int current = 0, total = 0;
            bool inProgress = true;
            xIo::CacheGetStatus(current, total, inProgress);
            EXPECT_FALSE(inProgress) << "the file cache answers done";
            xApp::eApplication::current->RenderScreen();
        }
    }
    int items = 0;
};

using LoadingFramesTest = SceneTest::SceneFixture;

TEST_F(LoadingFramesTest, FramesRenderedFromProgressLandBetweenBeginAndEnd) {
    xApp::eApplication app;
    app.Init();
    xRender::eDrawLog::Get().Clear();
    LoadingScreen screen;
    xScene::eManager manager(1);
    manager.Prepare(xScene::eLocation("single_missions/sample"));
    ASSERT_TRUE(manager.Process());

    const std::vector<std::string>& log = xRender::eDrawLog::Get().Lines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "event 13041");
    std::size_t end = 0, progress = 0, frames = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i] == "event 13042") end = i;
        if (log[i].starts_with("event 13040")) ++progress;
        if (log[i] == "context main") {
            ++frames;
            EXPECT_TRUE(log[i - 1].starts_with("event 13040") || log[i - 1].starts_with("op ")) << log[i - 1];
            EXPECT_LT(i, end == 0 ? log.size() : end);
        }
        EXPECT_NE(log[i], "event 10018");
        EXPECT_NE(log[i], "event 13065");
    }
    EXPECT_GT(end, 0u);
    EXPECT_GE(progress, 3u);
    EXPECT_GE(frames, 3u);
    EXPECT_EQ(frames, progress) << "one frame per progress event";
    EXPECT_EQ(screen.items, static_cast<int>(progress)) << "each progress names its item";
    for (std::size_t i = end + 1; i < log.size(); ++i) EXPECT_NE(log[i], "context main");
    app.Done();
}

}  // namespace
