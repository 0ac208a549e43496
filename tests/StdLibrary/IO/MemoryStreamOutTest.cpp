/*
 * Checks a memory output stream that writes either to its own buffer or to a vector lent by the
 * caller. Closing it detaches a lent vector with its contents intact, and later writes go
 * elsewhere.
 */
#include "StdLibrary/IO/MemoryStreamOut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using StdLib::MemoryStreamOut;

std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(MemoryStreamOutTest, WritesIntoTheCallersVectorWithoutEmptyingOrOwningIt) {
    std::vector<std::uint8_t> target = {'a', 'b', 'c'};
    {
        MemoryStreamOut stream;
        ASSERT_TRUE(stream.Open(target, 64, 32, -1));
        // Reservation moves to the next whole step above the request: 64 with a step of 32 gives
        // 96.
        EXPECT_EQ(target.capacity(), 96u);
        EXPECT_EQ(stream.GetSize(), 3);
        // Opening keeps the three bytes but starts at position 0, so this replaces the a.
        EXPECT_EQ(stream.Write("X", 1), 1);
        stream.Seek(0, 2);
        EXPECT_EQ(stream.Write("de", 2), 2);
        stream.Close();
        EXPECT_EQ(stream.GetSize(), 0);
        EXPECT_EQ(stream.Write("z", 1), 1);
    }
    EXPECT_EQ(Text(target), "Xbcde");
}

TEST(MemoryStreamOutTest, StepZeroLeavesTheStreamAsCloseLeavesIt) {
    MemoryStreamOut stream;
    EXPECT_FALSE(stream.Open(100, 0, -1));
    MemoryStreamOut constructed(100, 0, -1);
    // Unlike the failed Open, the constructor leaves an opened stream, with nothing reserved.
    EXPECT_TRUE(constructed.IsOpened());
    EXPECT_EQ(constructed.GetBuffer().capacity(), 0u);
    EXPECT_EQ(constructed.GetName(), "");
}

TEST(MemoryStreamOutTest, ResizeGrowsWithZerosAndNeverShrinks) {
    MemoryStreamOut stream(0, 16, -1);
    stream.Write("ab", 2);
    stream.Resize(5);
    // The length is given because the text would otherwise end at its first zero.
    EXPECT_EQ(Text(stream.GetBuffer()), std::string("ab\0\0\0", 5));
    stream.Resize(1);
    EXPECT_EQ(stream.GetSize(), 5);
    EXPECT_EQ(stream.GetPos(), 2);
    EXPECT_EQ(stream.Write("x", 0), 0);
    EXPECT_EQ(stream.Write("x", -1), 0);
}

}  // namespace
