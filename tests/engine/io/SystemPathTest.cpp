// Deleting folders from the disk: only inside the player's profile folder, however the path is
// spelled, and a link is removed, never what it points at.
#include "engine/io/SystemPath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/DebugCapture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(SystemPathTest, DeleteRemovesANestedFolderOfTheProfile) {
    TestSupport::ScopedProfileFolder profile;
    const TestSupport::TempFolder& root = profile.Folder();
    root.Write("saves/singles/save0/map.sav", "m");
    root.Write("saves/singles/save0/sub/deeper/state.sav", "s");
    root.Write("saves/singles/save1/map.sav", "kept");

    EXPECT_TRUE(xIo::xSystem::xPath::Delete(root / "saves/singles/save0/", true));
    EXPECT_FALSE(fs::exists(root / "saves/singles/save0"));
    EXPECT_TRUE(fs::exists(root / "saves/singles/save1/map.sav"));
    // Gone already: nothing to remove.
    EXPECT_FALSE(xIo::xSystem::xPath::Delete(root / "saves/singles/save0", true));
    // Without `recursive` a folder that holds files stays.
    EXPECT_FALSE(xIo::xSystem::xPath::Delete(root / "saves/singles/save1", false));
    EXPECT_TRUE(fs::exists(root / "saves/singles/save1/map.sav"));
}

TEST(SystemPathTest, DeleteRefusesEverythingOutsideTheProfile) {
    TestSupport::ScopedProfileFolder profile;
    const TestSupport::TempFolder& root = profile.Folder();
    TestSupport::TempFolder outside;
    outside.Write("precious/file.txt", "x");
    fs::create_directories(root / "saves");
    fs::create_symlink(outside / "precious", root / "saves/link");

    xDebug::eCapture capture;
    const std::string refused[] = {
        outside / "precious",                                                    // another folder
        root.Path().string(),                                                   // the profile itself
        root / "saves/../..",                                                   // spelled to climb out
        root / "saves/../../" + outside.Path().filename().string() + "/precious",
        root / "saves/link/file.txt",                                           // through a link
        "",
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(xIo::xSystem::xPath::Delete(path, true));
    }
    EXPECT_EQ(capture.Errors().size(), std::size(refused));
    EXPECT_NE(capture.Errors()[0].text.find("not inside the profile folder"), std::string::npos);
    EXPECT_TRUE(fs::exists(outside / "precious/file.txt"));
    EXPECT_TRUE(fs::exists(root.Path()));

    // The link itself lies in the profile: deleting it leaves what it points at.
    EXPECT_TRUE(xIo::xSystem::xPath::Delete(root / "saves/link", true));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "saves/link")));
    EXPECT_TRUE(fs::exists(outside / "precious/file.txt"));
}

}  // namespace
