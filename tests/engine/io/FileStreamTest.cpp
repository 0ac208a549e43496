/*
 * Writes over an existing file twice: once cut short, where Close fails and the old contents stay,
 * and once normally, where Close puts the new contents in place and reports the path. Both runs
 * share the variable committed, which the first must leave empty.
 */
#include "engine/io/FileStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace {

TEST(FileStreamTest, AWriteCutShortByTheDiskKeepsTheOldFileAndIsNotCommitted) {
    TestSupport::TempFolder folder;
    const std::string path = folder.Write("profile.sav", "old profile");
    const std::string big(100000, 'p');
    std::string committed;
    {
        // The limit is declared before the stream, so it still holds when the stream is destroyed,
        // and it ends with the block.
        TestSupport::FileSizeLimit limit(4096);
        xIo::eFileStream stream(path, xIo::eFileStream::WRITE);
        stream.OnCommit([&](const std::string& disk) { committed = disk; });
        ASSERT_TRUE(stream.IsOpen());
        EXPECT_LT(stream.Write(big.data(), big.size()), big.size());
        EXPECT_FALSE(stream.Close());
    }
    EXPECT_EQ(committed, "");
    EXPECT_EQ(TestSupport::TempFolder::Read(path), "old profile");
    EXPECT_FALSE(std::filesystem::exists(path + ".new~"));

    // Seeking back and rewriting inside what was written, then a normal close.
    xIo::eFileStream stream(path, xIo::eFileStream::WRITE);
    stream.OnCommit([&](const std::string& disk) { committed = disk; });
    stream.Write("new profile", 11);
    ASSERT_TRUE(stream.Seek(0, xIo::SEEK_FROM_BEGIN));
    // Overwrites the first byte only, so the size stays 11 while the position becomes 1.
    stream.Write("N", 1);
    EXPECT_EQ(stream.Size(), 11u);
    EXPECT_EQ(stream.Position(), 1u);
    // Position 12 lies beyond the 11 bytes written, so the seek is refused.
    EXPECT_FALSE(stream.Seek(12, xIo::SEEK_FROM_BEGIN));
    EXPECT_TRUE(stream.Close());
    EXPECT_EQ(committed, path);
    EXPECT_EQ(TestSupport::TempFolder::Read(path), "New profile");
}

}  // namespace
