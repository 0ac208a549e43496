// Choosing the resource source and mounting the resource folders; the screen-size limits; which
// definitions the effects' preload takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Utility/GamePreloadAction.h"
#include "Game/engine_control/GameStateInitEngine.h"
#include "Game/engine_control/MinScreenReqs.h"
#include "engine/app/DataFolder.h"
#include "engine/core/Event.h"
#include "engine/io/Repository.h"
#include "engine/render/Screen.h"
#include "support/BoxCapture.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// Looks for the text anywhere within a line, since the log lines carry more than the part a test
// knows, such as the time a step took.
bool Holds(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class MountResourcesTest : public ::testing::Test {
protected:
    // Each test starts with an empty temporary data folder, so what it writes there is all the
    // mounting can find in it.
    void SetUp() override {
        log.Record(0);
        xApp::SetDataFolder(data.Path().string());
    }
    // The data folder and the mounts outlive a test, so both are put back before the temporary
    // folder goes.
    void TearDown() override {
        xApp::SetDataFolder({});
        xIo::xRepository::Reset();
    }
    TestSupport::LogCapture log;
    TestSupport::TempFolder data;
};

TEST_F(MountResourcesTest, OnlyTheFoldersImageSelectsTheHardDiskAndMountsInOrder) {
    data.Write("Folders.bin", "x");
    data.Write("localization/texts/a.txt", "a");
    GameStates::GameStateInitEngine::MountResources(false);
    EXPECT_TRUE(Holds(log.debug.lines, "Selecting source: loadFromDVD=0 loadFromHDD=1"));
    std::vector<std::string> steps;
    for (const char* label : {"resource.std", "resource.editor", "user_content", "localization", "resource",
                              "resource.loc_sound", "app->MountResources"}) {
        // The words after the label keep a short label from matching a longer one: ">> resource
        // started in " is not found in the line of "resource.std".
        steps.push_back(std::string(">> ") + label + " started in ");
    }
    std::size_t at = 0;
    for (const std::string& step : steps) {
        bool found = false;
        // The position is kept from step to step and moves past the line that matched, so each
        // step must be logged on a later line than the one before. A missing step uses up the log,
        // and the steps after it fail too.
        for (; at < log.debug.lines.size() && !found; ++at) found = log.debug.lines[at].find(step) != std::string::npos;
        EXPECT_TRUE(found) << "in order: " << step;
    }
    EXPECT_TRUE(xIo::xRepository::Exist("/a.txt")) << "the texts under the localization folder";
    // Written as "Folders.bin" but asked for in lower case, so this also covers a lookup that
    // ignores case.
    EXPECT_TRUE(xIo::xRepository::Exist("/folders.bin")) << "the data folder is the resource folder";
}

TEST_F(MountResourcesTest, NoResourcesIsFatal) {
    // Turns the fatal box into an exception, which lets the test go on and read the box's text.
    TestSupport::BoxCapture boxes(TestSupport::BoxCapture::ThrowOnFatal{});
    EXPECT_THROW(GameStates::GameStateInitEngine::MountResources(false), TestSupport::FatalBoxThrown);
    EXPECT_TRUE(Holds(log.debug.lines, "Selecting source: loadFromDVD=0 loadFromHDD=0"));
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_NE(boxes.Boxes().back().text.find("Cannot find any game resources!"), std::string::npos);
}

TEST(MinScreenReqsTest, TheScreenIsRaisedToTheLayoutsSmallestSize) {
    // Not called below: it acts by answering the screen size event, so it has to live through the
    // loop.
    Game::eMinScreenReqs requirements;
    struct Case {
        int width, height, wantWidth, wantHeight;
    };
    for (const Case c : {Case{800, 600, 1000, 725}, Case{1280, 720, 1280, 725}, Case{1024, 768, 1024, 768}}) {
        // The answer is written back into the event's data, so it is read through this pointer
        // while the event still exists. Width and height are raised separately: 1280x720 becomes
        // 1280x725, its width kept.
        auto* size = new xRender::eScreenSizeEventData(c.width, c.height);
        eEvent event(xRender::EV_SCREEN_SIZE, size);
        event.Send();
        EXPECT_EQ(size->width, c.wantWidth);
        EXPECT_EQ(size->height, c.wantHeight);
    }
}

TEST(PreloadTest, OnlyDefinitionsWhoseSecondFolderIsFxArePreloadedAsEffects) {
    // The position of the folder decides: "fx" is second here, first in "/fx/x", and the third and
    // last name in "/entity/units/fx".
    EXPECT_TRUE(Game::GamePreloadAction_PreloadFxEntities::IsFxPath("/entity/fx/x"));
    EXPECT_FALSE(Game::GamePreloadAction_PreloadFxEntities::IsFxPath("/fx/x"));
    EXPECT_FALSE(Game::GamePreloadAction_PreloadFxEntities::IsFxPath("/entity/units/fx"));
}

}  // namespace
