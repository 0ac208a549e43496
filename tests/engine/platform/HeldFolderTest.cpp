// A held folder: its path names it until the folder is deleted, renamed away or made anew there,
// however often that happens; nothing held names no folder.
#include "engine/platform/HeldFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using xPlatform::HeldFolder;

TEST(HeldFolderTest, APathNamesTheHeldFolderUntilAnotherTakesItsPlace) {
    const TestSupport::TempFolder root;
    const std::string path = root / "2";
    fs::create_directories(path);
    HeldFolder held(path);
    ASSERT_TRUE(held.Held());
    EXPECT_TRUE(held.IsAt(path));
    EXPECT_TRUE(held.IsAt(path + "/")) << "the same folder, however written";
    root.Write("2/2.profile", "{version 1}");
    EXPECT_TRUE(held.IsAt(path)) << "what is written inside changes nothing";
    EXPECT_FALSE(held.IsAt(root / "3"));

    // Deleted and made anew, again and again: the new folder is never the held one, even where
    // the system gives a freed inode number out again.
    for (int round = 0; round < 20; ++round) {
        fs::remove_all(path);
        EXPECT_FALSE(held.IsAt(path)) << "deleted, round " << round;
        fs::create_directories(path);
        EXPECT_FALSE(held.IsAt(path)) << "made anew, round " << round;
    }

    // A file where the folder was is no folder; moving the holder moves what it holds.
    fs::remove_all(path);
    root.Write("2", "");
    HeldFolder file(path);
    EXPECT_FALSE(file.Held());
    EXPECT_FALSE(file.IsAt(path));
    HeldFolder kept(root.Path().string());
    HeldFolder moved(std::move(kept));
    EXPECT_FALSE(kept.Held());
    EXPECT_TRUE(moved.IsAt(root.Path().string()));
    EXPECT_FALSE(HeldFolder().IsAt(root.Path().string()));
}

}  // namespace
