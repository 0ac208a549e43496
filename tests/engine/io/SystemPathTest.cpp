// Deleting folders from the disk: only inside the player's profile folder, however the path is
// spelled, and a link is removed, never what it points at. Replacing a folder by one written whole
// beside it, which a reader in another process never finds missing.
#include "engine/io/SystemPath.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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

TEST(SystemPathTest, ADeletedFolderKeepsWhatAnotherRunningProcessIsWritingInIt) {
    TestSupport::ScopedProfileFolder profile;
    const TestSupport::TempFolder& root = profile.Folder();
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string running = std::to_string(static_cast<long>(::getppid()));
    root.Write("profiles/0/zq_options.set", "old");
    root.Write("profiles/0/zq_options.set." + running + "-4.new~", "being written");
    root.Write("profiles/0/deeper/a.profile." + running + "-5.old~", "kept aside");
    root.Write("profiles/0/deeper/b.profile." + std::to_string(static_cast<long>(ended)) + "-6.new~", "a crash's");
    root.Write("profiles/0/deeper/c.profile", "c");
    root.Write("profiles/1/d.profile." + running + "-7.new~", "being written");

    EXPECT_TRUE(xIo::xSystem::xPath::Delete(root / "profiles/0", true));
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(root / "profiles/0"))
        if (!entry.is_directory()) left.push_back(fs::relative(entry.path(), root.Path()).string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"profiles/0/deeper/a.profile." + running + "-5.old~",
                                              "profiles/0/zq_options.set." + running + "-4.new~"}));
    EXPECT_TRUE(fs::exists(root / "profiles/1"));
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

TEST(SystemPathTest, ReplaceFolderPutsTheNewFolderInPlaceAndLeavesNothingBeside) {
    TestSupport::ScopedProfileFolder profile;
    const TestSupport::TempFolder& root = profile.Folder();
    root.Write("saves/singles/save0.new~/map.sav", "first");
    std::string error;
    ASSERT_TRUE(xIo::xSystem::xPath::ReplaceFolder(root / "saves/singles/save0.new~/", root / "saves/singles/save0/", error)) << error;
    root.Write("saves/singles/save0.new~/map.sav", "second");
    root.Write("saves/singles/save0.new~/state.sav", "state");
    ASSERT_TRUE(xIo::xSystem::xPath::ReplaceFolder(root / "saves/singles/save0.new~", root / "saves/singles/save0", error)) << error;

    EXPECT_EQ(TestSupport::TempFolder::Read(root / "saves/singles/save0/map.sav"), "second");
    EXPECT_EQ(TestSupport::TempFolder::Read(root / "saves/singles/save0/state.sav"), "state");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(root / "saves/singles")) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"save0"}) << "neither the old folder nor the new one's name is left";
}

TEST(SystemPathTest, ReplaceFolderRefusesAPathOutsideTheProfileOrNoFolderAndKeepsTheTarget) {
    TestSupport::ScopedProfileFolder profile;
    const TestSupport::TempFolder& root = profile.Folder();
    TestSupport::TempFolder outside;
    outside.Write("fresh/map.sav", "outside");
    root.Write("saves/save0/map.sav", "kept");
    root.Write("saves/file.new~", "a file");
    struct Case {
        std::string fresh, target, error;
    };
    for (const Case& c : {Case{outside / "fresh", root / "saves/save0", "not inside the profile folder"},
                          Case{root / "saves/save1", outside / "fresh", "not inside the profile folder"},
                          Case{root / "saves/file.new~", root / "saves/save0", "is not a folder"},
                          Case{root / "saves/missing.new~", root / "saves/save0", "is not a folder"}}) {
        SCOPED_TRACE(c.fresh + " -> " + c.target);
        std::string error;
        EXPECT_FALSE(xIo::xSystem::xPath::ReplaceFolder(c.fresh, c.target, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    EXPECT_EQ(TestSupport::TempFolder::Read(root / "saves/save0/map.sav"), "kept");
    EXPECT_EQ(TestSupport::TempFolder::Read(outside / "fresh/map.sav"), "outside");
}

// Another process listing or loading a save while this one saves it again: every look finds the
// folder, the old one or the new one, whole.
TEST(SystemPathTest, AReaderNeverFindsAReplacedFolderMissing) {
    TestSupport::ScopedProfileFolder profile;
    const TestSupport::TempFolder& root = profile.Folder();
    root.Write("saves/save0/map.sav", "0");
    const std::string file = root / "saves/save0/map.sav";
    std::atomic<bool> stop{false};
    std::atomic<int> opened{0}, missing{0};
    std::thread reader([&] {
        while (!stop) {
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                ++missing;
            } else {
                ++opened;
                ::close(fd);
            }
        }
    });
    bool replaced = true;
    std::string error;
    for (int round = 1; round <= 300 && replaced; ++round) {
        root.Write("saves/save0.new~/map.sav", std::to_string(round));
        replaced = xIo::xSystem::xPath::ReplaceFolder(root / "saves/save0.new~", root / "saves/save0", error);
    }
    stop = true;
    reader.join();
    ASSERT_TRUE(replaced) << error;
    EXPECT_EQ(missing, 0) << "of " << opened + missing << " opens";
    EXPECT_EQ(TestSupport::TempFolder::Read(file), "300");
}

}  // namespace
