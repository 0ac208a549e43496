/*
 * Checks small platform services by putting something controllable beneath them: a captured
 * message box, replaced clock sources, a page from mmap and environment variables. Clock sources
 * stay set after the call that sets them and here refer to local variables, so each test that
 * installs one ends by passing an empty function, which brings the built-in counter back. The
 * profile path follows the environment at the time of each call, so the tests change a variable
 * and simply ask again.
 */
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Clock.h"
#include "engine/platform/Memory.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/ProfileFolder.h"
#include "support/BoxCapture.h"
#include "support/TempFolder.h"

TEST(MessageBox, HandlerAnswersAndSeesTheRequest) {
    TestSupport::BoxCapture capture(xPlatform::IDCANCEL);
    EXPECT_EQ(xPlatform::IDCANCEL, xPlatform::ShowMessageBox(xPlatform::eBoxKind::Assertion, "Caption", "Text",
                                                             xPlatform::MB_ASSERT_STYLE));
    ASSERT_EQ(1u, capture.Boxes().size());
    EXPECT_EQ("Caption", capture.Boxes()[0].caption);
    EXPECT_EQ(0x41031u, capture.Boxes()[0].style);
}

// No capture is alive here, so the call has to answer by itself.
TEST(MessageBox, WithoutHandlerAnswersOk) {
    EXPECT_EQ(xPlatform::IDOK,
              xPlatform::ShowMessageBox(xPlatform::eBoxKind::Information, "Message", "hello", xPlatform::MB_OK_STYLE));
}

TEST(Clock, TestSourceReplacesTheCounter) {
    // The source counts nanoseconds and the tick count milliseconds: 2,500,000,000 / 1,000,000 =
    // 2500, and one million more makes 2501.
    uint64_t now = 2'500'000'000ull;
    xPlatform::SetClockSource([&] { return now; });
    EXPECT_EQ(2500u, xPlatform::GetTickCount());
    now += 1'000'000;
    EXPECT_EQ(2501u, xPlatform::GetTickCount());
    xPlatform::SetClockSource({});
    const auto a = xPlatform::PerformanceCounter();
    EXPECT_GE(xPlatform::PerformanceCounter(), a);
}

// The game's clock and real time are replaced apart: a paced game's clock leaves real time, on
// which peers and persons wait, running.
TEST(Clock, RealTimeHasItsOwnSource) {
    uint64_t game = 2'500'000'000ull;
    xPlatform::SetClockSource([&] { return game; });
    const uint64_t before = xPlatform::RealTimeCounter();
    EXPECT_GE(xPlatform::RealTimeCounter(), before);
    EXPECT_NE(game, before);
    uint64_t real = 7'000'000'000ull;
    xPlatform::SetRealTimeSource([&] { return real; });
    EXPECT_EQ(real, xPlatform::RealTimeCounter());
    real += 5;
    EXPECT_EQ(real, xPlatform::RealTimeCounter());
    EXPECT_EQ(game, xPlatform::PerformanceCounter());
    // Its milliseconds wrap at 2^32, as the game's tick count does.
    real = (uint64_t{1} << 32) * 1'000'000ull + 1'234'567'890ull;
    // The 2^32 whole milliseconds drop out of the 32-bit count, and the remaining 1234.56789 ms
    // are cut down to 1234.
    EXPECT_EQ(1234u, xPlatform::RealTickCount());
    EXPECT_EQ(2500u, xPlatform::GetTickCount());
    xPlatform::SetRealTimeSource({});
    xPlatform::SetClockSource({});
    EXPECT_GE(xPlatform::RealTimeCounter(), before);
}

TEST(Memory, FiguresAreConsistent) {
    const auto status = xPlatform::GetMemoryStatus();
    EXPECT_GT(status.totalPhys, 0u);
    EXPECT_LE(status.availPhys, status.totalPhys);
    EXPECT_LE(status.memoryLoad, 100u);
}

TEST(Memory, ProtectAndRestoreAPage) {
    const size_t page = xPlatform::PageSize();
    // mmap returns memory that starts on a page boundary, as a change of page protection requires.
    void* block = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(MAP_FAILED, block);
    uint32_t previous = 0;
    ASSERT_TRUE(xPlatform::ProtectNoAccess(block, page, previous));
    // The write runs in a child process, so the fault ends that one and this test goes on.
    EXPECT_DEATH(*static_cast<volatile char*>(block) = 1, "");
    // previous was filled in by ProtectNoAccess and is what makes the page writable again; the
    // plain write after this would crash if it were not.
    ASSERT_TRUE(xPlatform::RestoreProtection(block, page, previous));
    *static_cast<char*>(block) = 1;
    munmap(block, page);
    EXPECT_FALSE(xPlatform::ProtectNoAccess(nullptr, page, previous));
}

// A relative folder is the one below the folder the run started in, whatever folder the run is in
// when it asks (the logs ask at load time, the saves later): never one beside the executable.
TEST(ProfileFolder, ARelativeFolderIsTakenAgainstTheFolderTheRunStartedIn) {
    TestSupport::ScopedProfileFolder profile;
    // Taken before the test changes folder, since the expected paths are built on the starting
    // folder.
    const std::filesystem::path start = std::filesystem::current_path();
    setenv("TARVANE_PROFILE_DIR", "prof", 1);
    EXPECT_EQ(xIo::ProfilePath(), (start / "prof").string());
    setenv("TARVANE_PROFILE_DIR", "./prof/../profiles/a", 1);
    EXPECT_EQ(xIo::ProfilePath(), (start / "profiles/a").string());
    std::filesystem::current_path(profile.Folder().Path());
    // Asked while the run is in another folder; the old folder is put back before the check, so a
    // failure does not leave later tests elsewhere.
    const std::string later = xIo::ProfilePath();
    std::filesystem::current_path(start);
    EXPECT_EQ(later, (start / "profiles/a").string());
}

TEST(ProfileFolder, EnvironmentDecides) {
    TestSupport::ScopedProfileFolder profile;
    EXPECT_EQ(profile.Folder().Path().string(), xIo::ProfilePath());
    // Without its own variable the path falls back to XDG_DATA_HOME with the profile name below
    // it.
    unsetenv("TARVANE_PROFILE_DIR");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ("/tmp/xdg/" + xIo::ProfileName(), xIo::ProfilePath());
    unsetenv("XDG_DATA_HOME");
}
