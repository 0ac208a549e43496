// The console's localization compile from the working folder's authoring tables into the
// executable's folder, with and without the authoring folder.
#include "Game/engine_control/LocalizationCommands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "Game/engine_control/ConsoleActionFixture.h"

namespace EngineControlTest {
namespace {

namespace fs = std::filesystem;

// Runs in another working folder for its lifetime.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& folder) : m_previous(fs::current_path()) { fs::current_path(folder); }
    ~WorkingFolder() { fs::current_path(m_previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path m_previous;
};

// The compile writes beside the test program, one place for every process of it; CTest runs
// these tests as separate processes side by side when the program's single run did not mark them,
// so each holds the folder for its whole run.
class ExecutableFolderLock {
public:
    explicit ExecutableFolderLock(const fs::path& file) : m_fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (m_fd >= 0) ::flock(m_fd, LOCK_EX);
    }
    ~ExecutableFolderLock() {
        if (m_fd >= 0) ::close(m_fd);
    }
    ExecutableFolderLock(const ExecutableFolderLock&) = delete;
    ExecutableFolderLock& operator=(const ExecutableFolderLock&) = delete;

private:
    int m_fd;
};

class LocalizationCommandsTest : public ConsoleActionFixture {
protected:
    void SetUp() override {
        lock.emplace(Dump().parent_path().parent_path().string() + ".lock");
        ConsoleActionFixture::SetUp();
        fs::remove(Dump());
    }
    void TearDown() override {
        fs::remove(Dump());
        ConsoleActionFixture::TearDown();
        lock.reset();
    }
    static fs::path Dump() {
        std::string output = xConsole::ConsoleCompileFolders().output;
        for (char& c : output)
            if (c == '\\') c = '/';
        return fs::path(output) / "texts" / "locdata.md";
    }
    TestSupport::TempFolder work;
    std::optional<ExecutableFolderLock> lock;
};

TEST_F(LocalizationCommandsTest, TheAuthoringTablesOfTheWorkingFolderCompileBesideTheExecutable) {
    ASSERT_NE(KingdomsTest::MissionFixture::MountSample(), false);
    const fs::path source = fs::path(std::getenv("TARVANE_SAMPLE_DATA")) / "resource.src" / "localization";
    fs::create_directories(work.Path() / "resource.src");
    fs::copy(source, work.Path() / "resource.src" / "localization", fs::copy_options::recursive);
    {
        WorkingFolder folder(work.Path());
        EXPECT_TRUE(xConsole::ExecString("zqCompileLocalization"));
    }
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u) << console->Text();
    EXPECT_EQ(lines[0], "Source directory [resource.src\\localization\\]");
    EXPECT_EQ(lines[1], "Endian switch [OFF]");
    EXPECT_EQ(lines[2], "Encoding...");
    EXPECT_EQ(lines[3].rfind("Platform [", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4], "Done!");
    EXPECT_EQ(lines[5], "Localization reloaded.");
    EXPECT_TRUE(fs::exists(Dump()));
}

TEST_F(LocalizationCommandsTest, WithoutTheAuthoringFolderTheCompileFailsAndWritesNoDump) {
    {
        WorkingFolder folder(work.Path());
        EXPECT_TRUE(xConsole::ExecString("zqCompileLocalization"));
    }
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Source directory [resource.src\\localization\\]", "Endian switch [OFF]",
                                                  "Encoding...",
                                                  "ERROR: Cannot open stream 'resource.src\\localization\\Styles\\style.xml'",
                                                  "ERROR."}));
    EXPECT_FALSE(fs::exists(Dump()));
}

}  // namespace
}  // namespace EngineControlTest
