// The profile folder's lock: another run holding it refuses this one with the reason once the wait
// is over; holders of one process nest, and the folder is free again after the last.
#include "engine/platform/ProfileLock.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/OtherRunLock.h"
#include "support/TempFolder.h"

namespace {

using xPlatform::ProfileLock;

// Gives each test a temporary profile folder. Locks made in a test body are destroyed before this
// member, so they let go while the folder still exists.
class ProfileLockTest : public ::testing::Test {
protected:
    std::string Folder() const { return profile.Folder().Path().string(); }

    TestSupport::ScopedProfileFolder profile;
};

TEST_F(ProfileLockTest, AFolderAnotherRunHoldsIsRefusedWithTheReason) {
    TestSupport::OtherRunLock other(Folder());
    ASSERT_TRUE(other.Held());
    {
        // A refused lock is still a complete object that carries its reason. It does not try again
        // later, so a new one is made after the other run unlocks.
        const ProfileLock lock;
        EXPECT_FALSE(lock.Held());
        EXPECT_EQ(lock.Error(), "the profile folder " + Folder() + " is in use by another run of the game");
    }
    other.Unlock();
    const ProfileLock lock;
    EXPECT_TRUE(lock.Held());
    EXPECT_EQ(lock.Error(), "");
}

TEST_F(ProfileLockTest, HoldersOfOneRunNestAndTheLastLetsTheFolderGo) {
    // The optional lets the test end the outer holder at a chosen moment with reset().
    std::optional<ProfileLock> outer(std::in_place);
    ASSERT_TRUE(outer->Held());
    {
        const ProfileLock inner;
        EXPECT_TRUE(inner.Held()) << "a run does not wait for itself";
    }
    TestSupport::OtherRunLock other(Folder());
    EXPECT_FALSE(other.Held()) << "still held by the outer holder";
    outer.reset();
    EXPECT_TRUE(other.TryLock());
}

TEST_F(ProfileLockTest, AMissingProfileFolderIsMadeAndAFileInItsPlaceRefused) {
    const std::string missing = Folder() + "/new";
    // The lock looks up the profile folder when it is made, so changing the variable aims the next
    // one elsewhere.
    setenv("TARVANE_PROFILE_DIR", missing.c_str(), 1);
    {
        const ProfileLock lock;
        EXPECT_TRUE(lock.Held());
    }
    const std::string file = profile.Folder().Write("file", "");
    setenv("TARVANE_PROFILE_DIR", file.c_str(), 1);
    const ProfileLock lock;
    EXPECT_FALSE(lock.Held());
    // rfind from position 0 tests for a beginning; the system's own reason follows the colon and
    // is left open.
    EXPECT_EQ(lock.Error().rfind("cannot open the profile folder " + file + ": ", 0), 0u) << lock.Error();
}

}  // namespace
