/*
 * Replaces files through AtomicFileWriter and checks that a target holds its old contents or the
 * whole new ones. The tests write into a temporary folder, then commit, abandon or drop the
 * writer, and read back both the target and the folder's names, since a side file left behind
 * counts as a failure too. New bytes wait in a file beside the target until Commit puts it in
 * place. One test has two forked processes replace a single path while the parent reads it. The
 * last group hands three writers to CommitAll.
 */
#include "engine/platform/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/SideFile.h"
#include "support/EndedProcess.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using xPlatform::AtomicFileWriter;

// Lists direct entries only, folders and links included. The set makes comparisons independent of
// the order in which the iterator meets them.
std::set<std::string> FileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Longer than the 4096-byte limits set below and shorter than the 0x8000 (32768) byte buffer, so
// one text serves both cases.
const std::string kBig(10000, 'n');

struct FailureCase {
    const char* name;
    // Writes the new contents and fails somehow; answers what Commit answered (false when the
    // writer never got to it).
    std::function<bool(const std::string& path)> fail;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

const FailureCase kFailures[] = {
    {"past the file-size limit",
     [](const std::string& path) {
         TestSupport::FileSizeLimit limit(4096);
         AtomicFileWriter writer;
         EXPECT_TRUE(writer.Open(path));
         EXPECT_EQ(writer.Write(kBig.data(), kBig.size()), 4096u);
         EXPECT_EQ(writer.Write("more", 4), 0u);  // nothing is taken once a write failed
         const bool committed = writer.Commit();
         EXPECT_EQ(writer.Error(), EFBIG);
         EXPECT_FALSE(writer.ErrorText().empty());
         return committed;
     }},
    {"past the limit while the bytes wait in the buffer",
     [](const std::string& path) {
         TestSupport::FileSizeLimit limit(4096);
         AtomicFileWriter writer;
         // The buffer takes all 10000 bytes, so Write reports success and Failed stays false. The
         // limit is met only when Commit writes the buffer out.
         EXPECT_TRUE(writer.Open(path, 0x8000));
         EXPECT_EQ(writer.Write(kBig.data(), kBig.size()), kBig.size());
         EXPECT_FALSE(writer.Failed());
         const bool committed = writer.Commit();
         EXPECT_EQ(writer.Error(), EFBIG);
         return committed;
     }},
    {"abandoned",
     [](const std::string& path) {
         AtomicFileWriter writer;
         EXPECT_TRUE(writer.Open(path));
         writer.Write("new", 3);
         writer.Abandon();
         EXPECT_FALSE(writer.IsOpen());
         return writer.Commit();
     }},
    {"destroyed without a commit",
     [](const std::string& path) {
         AtomicFileWriter writer;
         EXPECT_TRUE(writer.Open(path));
         writer.Write("new", 3);
         // The writer is still open when it goes out of scope here, so its destructor must remove
         // the new file.
         return false;
     }},
};

class FailedWrite : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailedWrite, LeavesTheOldFileAndNoNewFileBeside) {
    TestSupport::TempFolder folder;
    const std::string path = folder.Write("data.bin", "old contents");
    EXPECT_FALSE(GetParam().fail(path));
    EXPECT_EQ(TestSupport::TempFolder::Read(path), "old contents");
    EXPECT_EQ(FileNames(folder.Path()), std::set<std::string>{"data.bin"});
}

INSTANTIATE_TEST_SUITE_P(Ways, FailedWrite, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "past the file-size limit" becomes
                             // past_the_file_size_limit. Names must still differ afterwards.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) name.push_back(std::isalnum(*c) ? *c : '_');
                             return name;
                         });

TEST(AtomicFileWriter, CommitReplacesTheFileKeepingItsPermissionsAndLinks) {
    TestSupport::TempFolder folder;
    const std::string real = folder.Write("real.txt", "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real.txt", folder / "link.txt");

    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(folder / "link.txt"));
    // Open follows the link, so that the new file lands on real.txt. Renaming it over link.txt
    // would turn the link into a plain file.
    EXPECT_EQ(writer.Target(), real);
    // A new file of this write's own, beside the target.
    EXPECT_EQ(xPlatform::SideNameProcess(fs::path(writer.TemporaryPath()).filename().string(), "real.txt"),
              static_cast<long>(::getpid()));
    EXPECT_TRUE(writer.TemporaryPath().ends_with(".new~")) << writer.TemporaryPath();
    EXPECT_EQ(writer.Write("new", 3), 3u);
    // Until the commit, the old file is what a reader sees.
    EXPECT_EQ(TestSupport::TempFolder::Read(real), "old");
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(writer.Error(), 0);

    EXPECT_EQ(TestSupport::TempFolder::Read(real), "new");
    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileNames(folder.Path()), (std::set<std::string>{"link.txt", "real.txt"}));
}

TEST(AtomicFileWriter, NewFilesLeftByCrashedProcessesGoAndLiveOnesStayNeverWrittenThrough) {
    TestSupport::TempFolder folder;
    const std::string path = folder / "save.sav";
    const std::string victim = folder.Write("victim.txt", "keep me");
    const std::string dead = std::to_string(TestSupport::EndedProcessId());
    // A stale half of an earlier write, a link planted under a stale name, a stale backup, and a
    // write of a process that still runs (this one's parent).
    folder.Write("save.sav." + dead + "-1.new~", "stale half of an earlier write");
    // Cleaning up must remove the link itself. Writing through it would change victim.txt, which
    // is read back below.
    fs::create_symlink(victim, folder / ("save.sav." + dead + "-2.new~"));
    folder.Write("save.sav." + dead + "-3.old~", "stale backup");
    // The parent process is still running, so its id marks a write in progress whose new file must
    // be left alone.
    const std::string live = "save.sav." + std::to_string(static_cast<long>(::getppid())) + "-1.new~";
    folder.Write(live, "another writer's");

    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(path));
    writer.Write("fresh", 5);
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(TestSupport::TempFolder::Read(path), "fresh");
    EXPECT_EQ(TestSupport::TempFolder::Read(victim), "keep me");
    EXPECT_EQ(FileNames(folder.Path()), (std::set<std::string>{"save.sav", "victim.txt", live}));
}

// A side name is the target's name, a dot, the process id, a hyphen, a number and then .new~ or
// .old~. SideNameProcess answers the id, or -1 when a part is missing or the target is another:
// a.txt.12-3.new~ gives 12, but a.txt.12.new~ lacks the number.
TEST(AtomicFileWriter, SideNamesNameTheirTargetAndProcess) {
    struct Case {
        const char* file;
        long pid;
    };
    for (const Case& c : {Case{"a.txt.12-3.new~", 12}, Case{"a.txt.12-3.old~", 12}, Case{"a.txt.new~", -1},
                          Case{"a.txt.12.new~", -1}, Case{"a.txt.x-3.new~", -1}, Case{"a.txt.12-3", -1},
                          Case{"b.txt.12-3.new~", -1}, Case{"a.txt12-3.new~", -1}, Case{"a.txt.-3.new~", -1}})
        EXPECT_EQ(xPlatform::SideNameProcess(c.file, "a.txt"), c.pid) << c.file;
    EXPECT_NE(xPlatform::SideName("/x/a.txt", ".new~"), xPlatform::SideName("/x/a.txt", ".new~"));
}

// One version of the file two processes replace at once: the writer's letter and the round, a
// body of the letter whose length changes with the round, and an end mark.
std::string StressVersion(char writer, int round) {
    // The product is taken before the remainder, so the body has between 1000 and 3999 letters:
    // round 100 gives 3700 % 3000 = 700, hence 1700. A whole version therefore stays below the
    // 8192-byte limit set in the stress test.
    return std::string(1, writer) + " " + std::to_string(round) + " " +
           std::string(static_cast<std::size_t>(1000 + round * 37 % 3000), writer) + "|end";
}

// Takes the letter and round from the text, builds that version again and compares the two in
// full, so a cut, mixed or empty file gives false. atoi stops at the second space.
bool IsWholeStressVersion(const std::string& text) {
    const std::size_t space = text.find(' ', 2);
    if (text.size() < 4 || text[1] != ' ' || space == std::string::npos) return false;
    const int round = std::atoi(text.c_str() + 2);
    return text == StressVersion(text[0], round);
}

TEST(AtomicFileWriter, TwoProcessesReplacingOneFileLeaveAWholeVersionAtEveryRead) {
    constexpr int kRounds = 1000;
    TestSupport::TempFolder folder;
    const std::string path = folder / "profiles.list";
    {
        // Round 0 is in place before the fork, so the parent's first read already finds a whole
        // version.
        const std::string first = StressVersion('a', 0);
        AtomicFileWriter writer;
        ASSERT_TRUE(writer.Open(path) && writer.Write(first.data(), first.size()) == first.size() && writer.Commit());
    }
    // Each child answers 0, or what went wrong. Every hundredth write of the second runs past the
    // file-size limit: it must fail, say why and keep a whole file in place.
    const auto replace = [&](char letter) -> int {
        for (int round = 1; round <= kRounds; ++round) {
            AtomicFileWriter writer;
            // Rounds 100, 200 and so on up to 1000. The limit ends with this block, so the next
            // round writes without it.
            if (letter == 'b' && round % 100 == 0) {
                TestSupport::FileSizeLimit limit(8192);
                const std::string big(20000, 'x');
                if (!writer.Open(path)) return 2;
                writer.Write(big.data(), big.size());
                if (writer.Commit() || writer.Error() != EFBIG || writer.ErrorText().empty()) return 3;
                if (!IsWholeStressVersion(TestSupport::TempFolder::Read(path))) return 4;
                continue;
            }
            const std::string text = StressVersion(letter, round);
            if (!writer.Open(path) || writer.Write(text.data(), text.size()) != text.size() || !writer.Commit()) return 1;
        }
        return 0;
    };
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = ::fork();
        ASSERT_GE(children[i], 0);
        // _exit skips destructors and GoogleTest's shutdown. A child that returned normally would
        // run on through the rest of the test and delete the temporary folder the others still
        // use.
        if (children[i] == 0) ::_exit(replace(static_cast<char>('a' + i)));
    }
    int reads = 0, torn = 0;
    int status[2] = {0, 0};
    bool ended[2] = {false, false};
    while (!ended[0] || !ended[1]) {
        ++reads;
        if (!IsWholeStressVersion(TestSupport::TempFolder::Read(path))) ++torn;
        // With WNOHANG, waitpid answers 0 while a child runs and its id once it has ended. A child
        // already collected must not be waited for again, since that call would fail.
        for (int i = 0; i < 2; ++i)
            if (!ended[i]) ended[i] = ::waitpid(children[i], &status[i], WNOHANG) == children[i];
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    for (int i = 0; i < 2; ++i) {
        // A child killed by a signal has no exit code. Code 1 means an ordinary replacement
        // failed, 2 that Open failed under the limit, 3 that the oversized write was committed or
        // badly reported, 4 that the file was not whole.
        ASSERT_TRUE(WIFEXITED(status[i]));
        EXPECT_EQ(WEXITSTATUS(status[i]), 0) << "writer " << static_cast<char>('a' + i);
    }
    EXPECT_TRUE(IsWholeStressVersion(TestSupport::TempFolder::Read(path)));
    EXPECT_EQ(FileNames(folder.Path()), (std::set<std::string>{"profiles.list"})) << "no new file is left";
}

// With an 8-byte buffer, abcdef brings the position to 6, XY at offset 1 makes aXYdef, and the end
// is again 6, from where ten digits lead to 16. Position and SEEK_END must therefore count bytes
// still in the buffer.
TEST(AtomicFileWriter, BufferedBytesKeepTheirPlaceAcrossSeeks) {
    TestSupport::TempFolder folder;
    const std::string path = folder / "out.bin";
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(path, 8));
    EXPECT_EQ(writer.Write("abcdef", 6), 6u);
    EXPECT_EQ(writer.Position(), 6);
    ASSERT_TRUE(writer.Seek(1, SEEK_SET));
    EXPECT_EQ(writer.Write("XY", 2), 2u);
    ASSERT_TRUE(writer.Seek(0, SEEK_END));
    EXPECT_EQ(writer.Write("0123456789", 10), 10u);  // larger than the buffer: written through
    EXPECT_EQ(writer.Position(), 16);
    EXPECT_FALSE(writer.Seek(-1, SEEK_SET));
    EXPECT_EQ(writer.Position(), 16);
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(TestSupport::TempFolder::Read(path), "aXYdef0123456789");
    EXPECT_EQ(writer.Position(), -1);
}

// Renaming a file over a device would put a plain file in its place, so the writer opens devices
// directly and has no temporary path. The is_character_file checks confirm the device is still
// there.
TEST(AtomicFileWriter, DevicesAreWrittenInPlaceAndTheirFailuresReported) {
    AtomicFileWriter sink;
    ASSERT_TRUE(sink.Open("/dev/null"));
    EXPECT_EQ(sink.TemporaryPath(), "");
    EXPECT_EQ(sink.Write("x", 1), 1u);
    EXPECT_TRUE(sink.Commit());
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    AtomicFileWriter full;
    ASSERT_TRUE(full.Open("/dev/full"));
    // /dev/full answers writes with ENOSPC. The writer remembers the failure, so Commit answers
    // false as well.
    EXPECT_EQ(full.Write("x", 1), 0u);
    EXPECT_FALSE(full.Commit());
    EXPECT_EQ(full.Error(), ENOSPC);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// Open itself refuses and keeps the cause in Error: EISDIR for a folder, ENOENT for a missing
// parent or an empty path. A refused writer may still be called, but takes no bytes and commits
// nothing.
TEST(AtomicFileWriter, FoldersAndMissingFoldersAreRefused) {
    TestSupport::TempFolder folder;
    fs::create_directory(folder / "sub");
    struct Case {
        std::string path;
        int error;
    };
    for (const Case& c : {Case{folder / "sub", EISDIR}, Case{folder / "missing/x.bin", ENOENT}, Case{"", ENOENT}}) {
        SCOPED_TRACE(c.path);
        AtomicFileWriter writer;
        EXPECT_FALSE(writer.Open(c.path));
        EXPECT_FALSE(writer.IsOpen());
        EXPECT_EQ(writer.Error(), c.error);
        EXPECT_EQ(writer.Write("x", 1), 0u);
        EXPECT_FALSE(writer.Commit());
    }
    EXPECT_TRUE(fs::is_empty(folder / "sub"));
    EXPECT_EQ(FileNames(folder.Path()), std::set<std::string>{"sub"});
}



// Files that belong together (a saved game's three) are replaced together or not at all.
class CommitAllTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"map.sav", "mission.sav", "state.sav"}) {
            paths.push_back(folder / name);
            folder.Write(name, std::string("old ") + name);
        }
    }
    // Opens a writer per file and writes `contents[i]` into it.
    void WriteAll(const std::vector<std::string>& contents) {
        // contents needs one entry per path. Write's count goes unchecked because a short write
        // has to surface in CommitAll.
        for (size_t i = 0; i < paths.size(); ++i) {
            ASSERT_TRUE(writers[i].Open(paths[i]));
            writers[i].Write(contents[i].data(), contents[i].size());
        }
    }
    bool CommitAll() {
        AtomicFileWriter* all[] = {&writers[0], &writers[1], &writers[2]};
        return xPlatform::CommitAll(all);
    }
    void ExpectOldFilesOnly() {
        for (const auto& path : paths) {
            const std::string name = fs::path(path).filename().string();
            EXPECT_EQ(TestSupport::TempFolder::Read(path), "old " + name);
        }
        EXPECT_EQ(FileNames(folder.Path()), (std::set<std::string>{"map.sav", "mission.sav", "state.sav"}));
    }

    // Declared before the writers and so destroyed after them: their cleanup still finds the
    // folder.
    TestSupport::TempFolder folder;
    std::vector<std::string> paths;
    AtomicFileWriter writers[3];
};

TEST_F(CommitAllTest, ReplacesEveryFileWhenAllAreWrittenWhole) {
    WriteAll({"new map", "new mission", "new state"});
    ASSERT_TRUE(CommitAll());
    EXPECT_EQ(TestSupport::TempFolder::Read(paths[0]), "new map");
    EXPECT_EQ(TestSupport::TempFolder::Read(paths[1]), "new mission");
    EXPECT_EQ(TestSupport::TempFolder::Read(paths[2]), "new state");
    EXPECT_EQ(FileNames(folder.Path()), (std::set<std::string>{"map.sav", "mission.sav", "state.sav"}));
}

TEST_F(CommitAllTest, ReplacesNothingWhenTheLastFileFailsToBeWritten) {
    // Only the third text, 10000 bytes, passes the limit. The first two writers succeed, yet their
    // files must stay old, so no file may be replaced before all three are written out.
    TestSupport::FileSizeLimit limit(4096);
    WriteAll({"new map", "new mission", kBig});
    EXPECT_FALSE(CommitAll());
    EXPECT_FALSE(writers[0].Failed());
    EXPECT_EQ(writers[2].Error(), EFBIG);
    ExpectOldFilesOnly();
}

TEST_F(CommitAllTest, PutsBackTheFilesReplacedBeforeARenameFails) {
    WriteAll({"new map", "new mission", "new state"});
    // The mission's place is taken by a folder once its new file exists: its rename must fail.
    fs::remove(paths[1]);
    fs::create_directory(paths[1]);
    // A file cannot be renamed over a folder, and this entry keeps the folder from being removed
    // as empty.
    folder.Write("mission.sav/keep", "x");
    EXPECT_FALSE(CommitAll());
    EXPECT_TRUE(writers[1].Failed());
    // The map comes before the mission in CommitAll's array and the state after it. Both must read
    // as old, whether put back or not reached.
    EXPECT_EQ(TestSupport::TempFolder::Read(paths[0]), "old map.sav");
    EXPECT_EQ(TestSupport::TempFolder::Read(paths[2]), "old state.sav");
    EXPECT_EQ(FileNames(folder.Path()), (std::set<std::string>{"map.sav", "mission.sav", "state.sav"}));
}

}  // namespace
