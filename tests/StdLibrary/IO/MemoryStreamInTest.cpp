/*
 * Checks a memory input stream that takes its bytes from a buffer or from the rest of another
 * input stream. Copying starts at the source's position and moves the source to its end, so a
 * second copy finds nothing and stays closed. The byte count comes from what the source delivers,
 * not from the size it announces.
 */
#include "StdLibrary/IO/MemoryStreamIn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using StdLib::MemoryStreamIn;

// A source that announces more bytes than it gives.
class ShortSource : public StdLib::IStreamIn {
public:
    const std::string& GetName() const override { return m_name; }
    void Close() override {}
    bool IsOpened() const override { return true; }
    int GetSize() const override { return 10; }
    int GetPos() const override { return 0; }
    void Seek(int, int) override {}
    // Ignores the requested count and stores three bytes, so the caller's buffer must hold at
    // least three.
    int ReadBuf(void* buffer, int) override {
        std::memcpy(buffer, "abc", 3);
        return 3;
    }

private:
    std::string m_name;
};

TEST(MemoryStreamInTest, CopiesTheRestOfTheSourceFromItsPosition) {
    MemoryStreamIn source(6, "abcdef");
    source.Seek(2, 0);
    MemoryStreamIn copy(source);
    ASSERT_TRUE(copy.IsOpened());
    // Six bytes less the two skipped leave four.
    EXPECT_EQ(copy.GetSize(), 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(copy.GetDataPtr()), 4), "cdef");
    EXPECT_EQ(source.GetPos(), 6);

    // A source already at its end gives a closed stream.
    MemoryStreamIn empty(source);
    EXPECT_FALSE(empty.IsOpened());
    char byte = 0;
    EXPECT_EQ(empty.ReadBuf(&byte, 1), 0);
}

TEST(MemoryStreamInTest, KeepsOnlyTheBytesASourceReallyGave) {
    ShortSource source;
    MemoryStreamIn copy(source);
    // Ten bytes are announced and three delivered; keeping ten would expose seven that were never
    // filled.
    EXPECT_EQ(copy.GetSize(), 3);
}

TEST(MemoryStreamInTest, DataPointerFollowsThePositionAndCloseEmpties) {
    MemoryStreamIn stream(4, "wxyz");
    char two[2];
    EXPECT_EQ(stream.ReadBuf(two, 2), 2);
    // Two bytes have been read, so the pointer stands at index 2.
    EXPECT_EQ(*stream.GetDataPtr(), 'y');
    EXPECT_EQ(stream.GetName(), "");
    stream.Close();
    EXPECT_FALSE(stream.IsOpened());
    EXPECT_EQ(stream.GetPos(), 0);
    EXPECT_FALSE(stream.Open(0, "x"));
    EXPECT_FALSE(stream.Open(3, nullptr));
}

}  // namespace
