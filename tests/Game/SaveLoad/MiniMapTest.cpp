// The pictures rendered off the scene: the save's screenshot and the edited map's minimap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/SaveLoad/MiniMap.h"
#include "Game/SaveLoad/SaveEntryPoints.h"
#include "Game/SaveLoad/SceneSaveMiniMapListener.h"
#include "Game/SaveLoad/SaveFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/platform/DdsReader.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawLog.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/SceneEvents.h"
#include "engine/script/Console.h"
#include "support/FileSizeLimit.h"

namespace {

namespace fs = std::filesystem;

// Adds rendering to the save fixture, so that pictures can be made and then checked both as files
// and through the draw log.
class MiniMapTest : public SaveLoadTest::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        xRender::RegisterRender();
        // The log and the flag that disables saving are global, so what an earlier test left in
        // them is reset here.
        xRender::eDrawLog::Get().Clear();
        Game::SaveLoad::MinimapSaveDisabled().Set(false);
    }
    // The picture of a DDS file, checked to be 256 × 256 DXT1 of 32,896 bytes.
    static xPlatform::eImage Picture(const std::string& path) {
        const std::string bytes = TestSupport::TempFolder::Read(path);
        // DXT1 packs each 4 × 4 block into 8 bytes: 64 × 64 blocks take 32,768 bytes, and the DDS
        // header adds 128.
        EXPECT_EQ(bytes.size(), 32896u) << path;
        xPlatform::eImage image;
        std::string error;
        EXPECT_TRUE(xPlatform::ReadDds(std::vector<uint8_t>(bytes.begin(), bytes.end()), path, image, error)) << error;
        EXPECT_EQ(image.width, 256);
        EXPECT_EQ(image.height, 256);
        return image;
    }
    // Alpha is the top byte of a pixel. A picture without pixels counts as not opaque, so a failed
    // read cannot pass.
    static bool Opaque(const xPlatform::eImage& image) {
        for (uint32_t pixel : image.pixels)
            if ((pixel >> 24) != 0xFF) return false;
        return !image.pixels.empty();
    }
    // The sample's map edited alone, out of game mode.
    static void EditSampleMap() {
        xScene::eScene::the->GameMode(false);
        xScene::eScene::the->Location(xScene::eLocation("single_missions/sample", ""));
    }
    std::string EditorMinimap() const { return Disk("editor/map/single_missions/sample/minimap.dds"); }
};

TEST_F(MiniMapTest, ASaveCarriesAnOpaqueScreenshotAndTheCameraStays) {
    ASSERT_TRUE(PlaySample());
    // A known view, so that the camera numbers in the log line below can be written out.
    xRender::cameraPerspective.SetView(Vec3(5.0f, -15.0f, 25.0f), Vec3(5.0f, 5.0f, 0.0f), 0.0f, true);
    const Vec3 eye = xRender::cameraPerspective.Position();
    const Vec3 target = xRender::cameraPerspective.Target();
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    EXPECT_TRUE(Opaque(Picture(Disk("profiles/0/saves/singles/save0/sshot.dds"))));
    EXPECT_EQ(xRender::cameraPerspective.Position(), eye);
    EXPECT_EQ(xRender::cameraPerspective.Target(), target);
    // Exactly one picture of this size is drawn, from the player's own eye and target, with haze,
    // shadows and culling off.
    EXPECT_EQ(xRender::eDrawLog::Get().LinesStartingWith("target 256x256"),
              (std::vector<std::string>{"target 256x256 viewport 0 0 256 256 haze 0 paint_targets 4 shadow 0 culling 0 "
                                        "camera 5.0 -15.0 25.0 5.0 5.0 0.0"}));

    // The console's screenshot goes to the profile's dumps.
    xConsole::ExecString("zqMakeScreenshot");
    EXPECT_TRUE(Opaque(Picture(Disk("dumps/sshot.dds"))));
}

// A screenshot the disk refuses (a file-size limit every other file of the save stays under) is
// said with the system's reason after the line; the save is made, listed and loads without it.
TEST_F(MiniMapTest, AScreenshotTheDiskRefusesIsSaidWithItsReasonAndTheSaveIsMade) {
    ASSERT_TRUE(PlaySample());
    // This first save is made without a limit and serves to measure how large the other files get.
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    std::uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(Disk("profiles/0/saves/singles/save0")))
        if (entry.path().filename() != "sshot.dds") largest = std::max(largest, entry.file_size());
    constexpr std::uintmax_t kScreenshot = 32896;
    // The limit is set halfway between the largest other file and the screenshot. A gap of over
    // 1024 bytes leaves at least 512 on either side; with a largest file of 20,000 the limit would
    // be 26,448.
    ASSERT_LT(largest + 1024, kScreenshot) << "the limit must let every other file of the save through";
    xConsole::eCapture console;
    // Declared outside the block so that the result outlives the limit, which ends with the block;
    // the checks and the load then run without it.
    bool saved = false;
    {
        const TestSupport::FileSizeLimit limit((largest + kScreenshot) / 2);
        // If the system did not accept the limit, the screenshot would be written and the test
        // would prove nothing.
        ASSERT_TRUE(limit.Applied());
        saved = Game::SaveLoad::SaveGame("second", 2);
    }
    EXPECT_TRUE(saved);
    const std::string path = Disk("profiles/0/saves/singles/save1/sshot.dds");
    // This must be the only line printed, so no other file of the save ran into the limit.
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"Cannot save minimap to '" + path + "': File too large"});
    // The refused screenshot must not leave a partly written file behind.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::exists(Disk("profiles/0/saves/singles/save1/info.sav")));
    EXPECT_NE(Saves().FindByName("second", false), Saves().end()) << "listed";
    EXPECT_TRUE(Game::SaveLoad::LoadGameByName("second"));
}

TEST_F(MiniMapTest, TheMinimapIsMadeForAMapBeingEditedOnly) {
    ASSERT_TRUE(PlaySample());
    xConsole::ExecString("zqSaveMinimap");
    EXPECT_FALSE(fs::exists(EditorMinimap())) << "in game mode";
    // With game mode off the scene is still the mission, so this shows that the second condition
    // holds by itself.
    xScene::eScene::the->GameMode(false);
    xConsole::ExecString("zqSaveMinimap");
    EXPECT_FALSE(fs::exists(EditorMinimap())) << "a mission is no map";

    EditSampleMap();
    // Both conditions are met now, so only the flag can stop the picture. SetUp clears the flag
    // for the next test.
    Game::SaveLoad::MinimapSaveDisabled().Set(true);
    xConsole::eCapture console;
    xConsole::ExecString("zqSaveMinimap");
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"MakeMinimap has disabled save!!!"}));
    EXPECT_FALSE(fs::exists(EditorMinimap()));
}

TEST_F(MiniMapTest, TheMinimapLooksDownOnTheWholeMapIntoTheEditorsFolder) {
    // Read before the command runs, to prove at the end that the shipped picture was not written
    // over. TARVANE_SAMPLE_DATA must be set for the path to be built.
    const std::string shippedBytes =
        TestSupport::TempFolder::Read(std::string(std::getenv("TARVANE_SAMPLE_DATA")) + "/map/single_missions/sample/minimap.dds");
    ASSERT_TRUE(PlaySample());
    EditSampleMap();
    const Vec3 eye = xRender::cameraPerspective.Position();
    xConsole::ExecString("zqSaveMinimap");
    EXPECT_TRUE(Opaque(Picture(EditorMinimap())));
    EXPECT_EQ(xRender::cameraPerspective.Position(), eye);
    // The sample's map is 64 × 64 from 0: straight down on its centre, the side in view.
    const std::vector<std::string> lines = xRender::eDrawLog::Get().LinesStartingWith("target 256x256");
    // The whole map is drawn in a single picture.
    ASSERT_EQ(lines.size(), 1u);
    // The eye stands over (32, 32), the middle of a side of 64, and the target is the same point
    // at height 0, so the view goes straight down.
    EXPECT_NE(lines[0].find("camera 32.0 32.0 77.2"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(" 32.0 32.0 0.0"), std::string::npos) << lines[0];
    // The sample ships its own picture: the repository keeps finding it, and it is untouched.
    const std::string shipped = std::string(std::getenv("TARVANE_SAMPLE_DATA")) + "/map/single_missions/sample/minimap.dds";
    EXPECT_EQ(xIo::xRepository::File("/map/single_missions/sample/minimap.dds"), shipped);
    EXPECT_EQ(TestSupport::TempFolder::Read(shipped), shippedBytes);
    // A map that ships none finds the new picture under the map's name.
    xScene::eScene::the->Location(xScene::eLocation("single_missions/fog", ""));
    xConsole::ExecString("zqSaveMinimap");
    // The repository finds the editor's picture under the map's usual path, though the file lies
    // in the editor's folder and none is added to the sample data.
    EXPECT_EQ(xIo::xRepository::File("/map/single_missions/fog/minimap.dds"), Disk("editor/map/single_missions/fog/minimap.dds"));
    EXPECT_FALSE(fs::exists(std::string(std::getenv("TARVANE_SAMPLE_DATA")) + "/map/single_missions/fog/minimap.dds"));
}

TEST_F(MiniMapTest, AnArmedListenerWritesTheMinimapWhenTheEditorSavesTheMap) {
    ASSERT_TRUE(PlaySample());
    EditSampleMap();
    auto* listener = Utility::FindSceneExtender<Game::SaveLoad::SceneSaveMiniMapListener>();
    ASSERT_NE(listener, nullptr);
    // The save event alone does nothing until the listener is armed.
    eEvent(xScene::EV_EDITOR_MAP_SAVED).Send();
    EXPECT_FALSE(fs::exists(EditorMinimap())) << "not armed";
    // The number in the event carries the order: 1 arms the listener and 2, sent at the end,
    // disarms it.
    eEvent(Game::SaveLoad::SceneSaveMiniMapListener::EV_ARM, new xScene::eIntEventData(1)).Send();
    EXPECT_TRUE(listener->Armed());
    eEvent(xScene::EV_EDITOR_MAP_SAVED).Send();
    EXPECT_TRUE(fs::exists(EditorMinimap()));
    eEvent(Game::SaveLoad::SceneSaveMiniMapListener::EV_ARM, new xScene::eIntEventData(2)).Send();
    EXPECT_FALSE(listener->Armed());
}

}  // namespace
