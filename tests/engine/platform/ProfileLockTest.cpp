// The profile folder's lock: another run holding it refuses this one with the reason once the wait
// is over; holders of one process nest, and the folder is free again after the last.
#include "engine/platform/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

using xPlatform::ProfileLock;

// The folder opened on its own, as another process would: a lock on it is another holder's.
class OtherRun {
public:
    explicit OtherRun(const std::string& folder) : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OtherRun() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool TryLock() const { return ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }
    void Unlock() const { ::flock(m_fd, LOCK_UN); }

private:
    int m_fd;
};

class ProfileLockTest : public ::testing::Test {
protected:
    void SetUp() override { ProfileLock::SetWait(std::chrono::milliseconds(0)); }
    void TearDown() override { ProfileLock::SetWait(wait); }

    const std::chrono::milliseconds wait = ProfileLock::Wait();
    TestSupport::ScopedProfileFolder profile;
};

TEST_F(ProfileLockTest, AFolderAnotherRunHoldsIsRefusedWithTheReason) {
    const std::string folder = profile.Folder().Path().string();
    const OtherRun other(folder);
    ASSERT_TRUE(other.TryLock());
    {
        const ProfileLock lock;
        EXPECT_FALSE(lock.Held());
        EXPECT_EQ(lock.Error(), "the profile folder " + folder + " is in use by another run of the game");
    }
    other.Unlock();
    const ProfileLock lock;
    EXPECT_TRUE(lock.Held());
    EXPECT_EQ(lock.Error(), "");
}

TEST_F(ProfileLockTest, HoldersOfOneRunNestAndTheLastLetsTheFolderGo) {
    const OtherRun other(profile.Folder().Path().string());
    {
        const ProfileLock outer;
        ASSERT_TRUE(outer.Held());
        {
            const ProfileLock inner;
            EXPECT_TRUE(inner.Held()) << "a run does not wait for itself";
        }
        EXPECT_FALSE(other.TryLock()) << "still held by the outer holder";
    }
    EXPECT_TRUE(other.TryLock());
}

TEST_F(ProfileLockTest, AMissingProfileFolderIsMadeAndAFileInItsPlaceRefused) {
    const std::string missing = (profile.Folder().Path() / "new").string();
    setenv("TARVANE_PROFILE_DIR", missing.c_str(), 1);
    {
        const ProfileLock lock;
        EXPECT_TRUE(lock.Held());
    }
    const std::string file = profile.Folder().Write("file", "");
    setenv("TARVANE_PROFILE_DIR", file.c_str(), 1);
    const ProfileLock lock;
    EXPECT_FALSE(lock.Held());
    EXPECT_EQ(lock.Error().rfind("cannot open the profile folder " + file + ": ", 0), 0u) << lock.Error();
}

}  // namespace
