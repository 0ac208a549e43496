// One frame of the sample's main menu drawn the way the game draws it: the window opened, the
// render back end's frame filling the render cache, and the engine's render context running the
// cache's two operations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/interface/windows/MainMenuWindow.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "Game/guiInterfacesImpl/GuiRenderCacheOperations.h"
#include "Game/guiInterfacesImpl/RegisterGuiInterfacesImpl.h"
#include "Game/guiInterfacesImpl/RenderCache.h"
#include "GuiStartupFixture.h"
#include "engine/render/Context.h"
#include "engine/render/DrawLog.h"
#include "engine/render/OperationId.h"

namespace {

using GuiStartupTest::GuiStartup;

struct FrameCounts {
    int batches = 0;
    int primitives = 0;
    int scissors = 0;
};

class MenuMainFrame : public GuiStartup {
protected:
    // Starts the interface for the platform, opens the menu and takes one frame through both
    // halves of drawing, then returns what was counted. It uses EXPECT throughout because gtest's
    // ASSERT macros need a function returning void. Extra folders must be mounted before the call.
    FrameCounts RenderMenu(int platform) {
        Game::RegisterGuiInterfacesImpl();
        Game::InitGUI(platform);
        EXPECT_TRUE(Game::IsGUIInitialized());
        EXPECT_TRUE(Game::Ui::MainMenuWindow::Instance()->Open(2, 0));

        auto& render = Game::GUI_ZOR_Render::Instance();
        // As the game's frame: the interface's update, then its drawing.
        GUI::Application::Instance().Update(0.03f);
        render.RenderFrame();
        FrameCounts counts;
        // Counted here because running the operations below empties the cache, which is checked at
        // the end.
        counts.batches = render.GetRenderCache()->GetEntryCount();

        xRender::eContext context("gui_test");
        context.Add(xRender::eOperationId(xRender::GuiRenderCache::NAME));
        context.Add(xRender::eOperationId(xRender::GuiRenderCacheLayer::NAME));
        // Drops what the start-up and RenderFrame logged, so the counts cover the context's run
        // only.
        xRender::eDrawLog::Get().Clear();
        context.Render();
        for (const std::string& line : xRender::eDrawLog::Get().Lines()) {
            // rfind with position 0 can match only at the start of the line, which makes it a
            // prefix test.
            if (line.rfind("dev DrawPrimitive sprite.gui_batching ", 0) == 0) ++counts.primitives;
            if (line.rfind("dev SetScissorRect ", 0) == 0) ++counts.scissors;
        }
        EXPECT_EQ(0, render.GetRenderCache()->GetEntryCount());
        return counts;
    }
};

TEST_F(MenuMainFrame, OneFrameOnThePC) {
    const FrameCounts counts = RenderMenu(GUI::PLATFORM_PC);
    EXPECT_EQ(12, counts.batches);
    // Equal to the batch count: each cache entry becomes one draw call, so a lost or split batch
    // shows as a difference between the two numbers.
    EXPECT_EQ(12, counts.primitives);
    EXPECT_EQ(1, counts.scissors);
    EXPECT_THAT(BoxTexts(), testing::IsEmpty());
}

TEST_F(MenuMainFrame, OneFrameOnTheXbox) {
    MountXboxInterface();
    const FrameCounts counts = RenderMenu(GUI::PLATFORM_XBOX360);
    // The same numbers as on the PC, since the Xbox folders are the PC files mounted again. A
    // difference would come from the platform's own handling.
    EXPECT_EQ(12, counts.batches);
    EXPECT_EQ(12, counts.primitives);
    EXPECT_EQ(1, counts.scissors);
    EXPECT_THAT(BoxTexts(), testing::IsEmpty());
}

}  // namespace
