// A write that keeps failing is said once: again only for another reason or after the resource
// was written, which tells whether it mended a failure.
#include "engine/io/WriteFailure.h"

#include <gtest/gtest.h>

namespace {

TEST(WriteFailureTest, AFailureIsNewsOncePerReasonUntilTheResourceIsWritten) {
    ASSERT_FALSE(xIo::WritesOutstanding());
    const char* list = "@/write-failure-test/profiles.list";
    EXPECT_TRUE(xIo::WriteFailureIsNews(list, "Permission denied"));
    EXPECT_FALSE(xIo::WriteFailureIsNews(list, "Permission denied"));
    EXPECT_TRUE(xIo::WriteFailureIsNews("@/write-failure-test/other.set", "Permission denied")) << "another resource";
    EXPECT_TRUE(xIo::WriteFailureIsNews(list, "No space left on device"));
    EXPECT_FALSE(xIo::WriteFailureIsNews(list, "No space left on device"));
    EXPECT_TRUE(xIo::NoteWritten(list)) << "a failure was outstanding: the write mended it";
    EXPECT_FALSE(xIo::NoteWritten(list)) << "none was";
    EXPECT_TRUE(xIo::WriteFailureIsNews(list, "No space left on device"));
    xIo::NoteWritten(list);
    EXPECT_TRUE(xIo::WritesOutstanding()) << "the other resource is not written yet";
    xIo::NoteWritten("@/write-failure-test/other.set");
    EXPECT_FALSE(xIo::WritesOutstanding()) << "every failed write was made good";
}

}  // namespace
