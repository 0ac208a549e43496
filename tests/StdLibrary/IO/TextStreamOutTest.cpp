/*
 * Checks a text writer that turns values into characters and passes them to an inner stream. The
 * inner stream is either borrowed, in which case it outlives the writer and keeps its text, or a
 * file the writer opens from a path and closes itself. Position, size and end of file are those of
 * the inner stream. With no inner stream, writes return 0.
 */
#include "StdLibrary/IO/TextStreamOut.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StdLibrary/IO/MemoryStreamOut.h"
#include "support/TempFolder.h"

namespace {

std::string Text(const StdLib::MemoryStreamOut& memory) {
    return std::string(memory.GetBuffer().begin(), memory.GetBuffer().end());
}

TEST(TextStreamOutTest, WithoutAnInnerStreamNothingIsWritten) {
    StdLib::TextStreamOut out;
    EXPECT_FALSE(out.IsOpened());
    EXPECT_EQ("", out.GetName());
    EXPECT_EQ(0, out.Write("abc", 3));
    EXPECT_EQ(0, out.WriteString("abc"));
    EXPECT_EQ(0, out.Printf("%d", 12));
    EXPECT_EQ(0, out.GetSize());
    EXPECT_EQ(0, out.GetPos());
    // There is nothing to check afterwards; the seek only has to return without an inner stream.
    out.Seek(5, 0);
}

TEST(TextStreamOutTest, WritersProduceTheirFixedTexts) {
    const struct {
        const char* label;
        std::function<int(StdLib::TextStreamOut&)> write;
        const char* expected;
    } cases[] = {
        {"bool true", [](auto& o) { return o.WriteBool(true); }, "true"},
        {"bool false", [](auto& o) { return o.WriteBool(false); }, "false"},
        {"byte", [](auto& o) { return o.WriteByte(255); }, "255"},
        {"byte zero", [](auto& o) { return o.WriteByte(0); }, "0"},
        {"int", [](auto& o) { return o.WriteInt(-42); }, "-42"},
        {"uint", [](auto& o) { return o.WriteUInt(4000000000u); }, "4000000000"},
        {"float", [](auto& o) { return o.WriteFloat(0.5f); }, "0.500000"},
        {"double", [](auto& o) { return o.WriteDouble(-2.25); }, "-2.250000"},
        {"char", [](auto& o) { return o.WriteChar('\n'); }, "\n"},
        {"C string", [](auto& o) { return o.WriteString("a\tb"); }, "a\tb"},
        {"string", [](auto& o) { return o.WriteString(std::string("x y")); }, "x y"},
        {"printf", [](auto& o) { return o.Printf("<%s=%d>", "n", 7); }, "<n=7>"},
    };
    // Each case gets a fresh buffer, so the text compared comes from one call alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        StdLib::MemoryStreamOut memory;
        StdLib::TextStreamOut out(&memory);
        // A writer returns the number of characters it produced, so -42 gives 3 and 0.5 gives 8
        // for its six decimals.
        EXPECT_EQ(static_cast<int>(std::string(c.expected).size()), c.write(out));
        EXPECT_EQ(c.expected, Text(memory));
    }
}

TEST(TextStreamOutTest, EmptyTextsWriteNothing) {
    StdLib::MemoryStreamOut memory;
    StdLib::TextStreamOut out(&memory);
    // The cast picks the C string overload, which must treat null as empty text.
    EXPECT_EQ(0, out.WriteString(static_cast<const char*>(nullptr)));
    EXPECT_EQ(0, out.WriteString(""));
    EXPECT_EQ(0, out.WriteString(std::string()));
    EXPECT_EQ(0, out.Printf("%s", ""));
    EXPECT_EQ(0, memory.GetSize());
}

TEST(TextStreamOutTest, PrintfWritesAtMost4095Characters) {
    StdLib::MemoryStreamOut memory;
    StdLib::TextStreamOut out(&memory);
    const std::string longText(5000, 'q');
    // Of the 5000 characters the last 905 are dropped, and the result counts what was written, not
    // what the format would have needed.
    EXPECT_EQ(4095, out.Printf("%s", longText.c_str()));
    EXPECT_EQ(std::string(4095, 'q'), Text(memory));

    StdLib::MemoryStreamOut exact;
    out.Open(&exact);
    // Exactly 4095 characters is the longest text that passes whole.
    EXPECT_EQ(4095, out.Printf("%s", std::string(4095, 'r').c_str()));
    EXPECT_EQ(4095, exact.GetSize());
}

TEST(TextStreamOutTest, StreamOperationsPassThroughToTheInnerStream) {
    StdLib::MemoryStreamOut memory;
    StdLib::TextStreamOut out(&memory);
    out.WriteString("abcdef");
    EXPECT_EQ(6, out.GetSize());
    EXPECT_EQ(6, out.GetPos());
    EXPECT_TRUE(out.IsEOF());
    out.Seek(2, 0);
    EXPECT_EQ(2, out.GetPos());
    EXPECT_FALSE(out.IsEOF());
    // Writing at position 2 replaces c and d in place, and the rest of the text stays.
    out.WriteString("XY");
    EXPECT_EQ("abXYef", Text(memory));
}

TEST(TextStreamOutTest, ReopeningLeavesABorrowedStreamAlone) {
    // Both buffers are declared before the writer, so they are destroyed after it and its borrowed
    // pointer stays valid.
    StdLib::MemoryStreamOut first;
    StdLib::MemoryStreamOut second;
    StdLib::TextStreamOut out(&first);
    out.WriteString("1");
    EXPECT_TRUE(out.Open(&second));
    out.WriteString("2");
    // Closing lets go of the second buffer without emptying it, which is why its text can still be
    // read below.
    out.Close();
    EXPECT_FALSE(out.IsOpened());
    EXPECT_EQ("1", Text(first));  // still alive and untouched after the switch
    EXPECT_EQ("2", Text(second));
}

TEST(TextStreamOutTest, AFileItOpensIsItsOwnAndClosedWithIt) {
    TestSupport::TempFolder folder;
    const std::string path = folder / "out.txt";
    {
        StdLib::TextStreamOut out(path.c_str());
        ASSERT_TRUE(out.IsOpened());
        EXPECT_EQ(path, out.GetName());
        out.WriteString("line");
        out.WriteChar('\n');
        out.WriteInt(3);
    }
    // Read only after the block ends, because destroying the writer also closes its file and puts
    // the text in place.
    EXPECT_EQ("line\n3", TestSupport::TempFolder::Read(path));

    StdLib::TextStreamOut missing;
    // Missing folders are not created, so the open fails and the write below returns 0.
    EXPECT_FALSE(missing.Open((folder / "no/such/folder/x.txt").c_str()));
    EXPECT_EQ(0, missing.WriteString("lost"));
}

}  // namespace
