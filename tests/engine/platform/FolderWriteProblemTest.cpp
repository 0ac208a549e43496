// Whether a file can be made in a folder, told by making one: a folder that exists, one still to be
// made below it, one below a file, and one that refuses new entries (read-only, or immutable as
// root, whom permission bits do not stop).
#include "engine/platform/FolderWriteProblem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "support/TempFolder.h"
#include "support/UndeletableFolder.h"

namespace {

namespace fs = std::filesystem;
using xPlatform::FolderWriteProblem;

TEST(FolderWriteProblemTest, AFolderAFileCanBeMadeInHasNoProblemAndKeepsNothingOfTheProbe) {
    const TestSupport::TempFolder folder;
    EXPECT_EQ(FolderWriteProblem(folder.Path().string()), "");
    EXPECT_EQ(FolderWriteProblem((folder.Path() / "profiles/0/").string()), "") << "made later in the folder above";
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(FolderWriteProblemTest, AFolderBelowAFileOrOneThatRefusesNewEntriesSaysWhy) {
    const TestSupport::TempFolder folder;
    folder.Write("profiles", "");
    EXPECT_EQ(FolderWriteProblem((folder.Path() / "profiles/0/").string()), "Not a directory");
    const fs::path locked = folder.Path() / "locked";
    fs::create_directories(locked);
    const TestSupport::UndeletableFolder readOnly(locked);
    if (!readOnly.Applied()) GTEST_SKIP() << "no folder here can be made to refuse new entries";
    EXPECT_EQ(FolderWriteProblem((locked / "0").string()), ::geteuid() == 0 ? "Operation not permitted" : "Permission denied");
}

}  // namespace
