/*
 * Exercises the in-memory streams: writing, seeking, reading and splitting into lines. Each stream
 * keeps one position that reads and seeks share, so the checks in a test depend on the calls
 * before them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/MemoryStream.h"

namespace {

TEST(StreamTest, MemoryStreamGrowsAndHandsItsBytesOver) {
    xIo::eMemoryStream stream(256);
    EXPECT_EQ(stream.Write("hello ", 6), 6u);
    EXPECT_EQ(stream.Write("world", 5), 5u);
    EXPECT_EQ(stream.Size(), 11u);
    ASSERT_TRUE(stream.Seek(0, xIo::SEEK_FROM_BEGIN));
    char buffer[5];
    EXPECT_EQ(stream.Read(buffer, 5), 5u);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    EXPECT_EQ(stream.Position(), 5u);
    // Take returns all 11 bytes although the position is 5, and leaves the stream empty.
    EXPECT_EQ(stream.Take(), "hello world");
    EXPECT_EQ(stream.Size(), 0u);
}

TEST(StreamTest, SeekOutsideTheStreamIsRefused) {
    xIo::eBufferStream stream(std::string("0123456789"));
    EXPECT_TRUE(stream.Seek(-3, xIo::SEEK_FROM_END));
    EXPECT_EQ(stream.Position(), 7u);
    EXPECT_TRUE(stream.Seek(2, xIo::SEEK_FROM_CURRENT));
    EXPECT_EQ(stream.Position(), 9u);
    // From 9, two more would be 11, past the size of 10. A refused seek must leave the position
    // alone, as the check below confirms.
    EXPECT_FALSE(stream.Seek(2, xIo::SEEK_FROM_CURRENT));
    EXPECT_FALSE(stream.Seek(-1, xIo::SEEK_FROM_BEGIN));
    EXPECT_FALSE(stream.Seek(0, 7));
    EXPECT_EQ(stream.Position(), 9u);
    char c;
    EXPECT_EQ(stream.Read(&c, 1), 1u);
    EXPECT_EQ(stream.Read(&c, 1), 0u);
    EXPECT_TRUE(stream.Eos());
    EXPECT_EQ(stream.Write("x", 1), 0u);
}

TEST(StreamTest, LinesWithAndWithoutCarriageReturns) {
    // Covers both line endings, an empty line, a long one and a last line without a newline.
    xIo::eBufferStream stream(std::string("first\r\nsecond\n\n") + std::string(300, 'x') + "\nlast");
    std::string line;
    std::vector<std::string> lines;
    while (!stream.Eos() && stream.GetLine(line)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "first");
    EXPECT_EQ(lines[1], "second");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], std::string(300, 'x'));
    EXPECT_EQ(lines[4], "last");
    EXPECT_FALSE(stream.GetLine(line));
}

}  // namespace
