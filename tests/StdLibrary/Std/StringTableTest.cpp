/*
 * Tests a table that gives each distinct string an index and stores all characters in one pool.
 * Strings are added, written to a stream and read back from memory, from a file or from a raw
 * block, and the results are compared by index, by byte and by stream position. The stored form is
 * a count and a pool size, then an offset and a length per string, then the characters. Damaged
 * input must give an exact error text and leave the table empty.
 */
#include "StdLibrary/Std/StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StdLibrary/IO/FileStreamIn.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "support/TempFolder.h"

namespace {

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// Serializes the table into memory and returns the bytes; swap reverses the byte order of the
// stored integers.
std::vector<std::uint8_t> Stored(const StdLib::StringTable& table, bool swap) {
    StdLib::MemoryStreamOut out;
    EXPECT_TRUE(table.Write(out, swap));
    return out.GetBuffer();
}

TEST(StringTableTest, EqualStringsShareOneEntry) {
    StdLib::StringTable table;
    EXPECT_EQ(0, table.Add(""));
    EXPECT_EQ(1, table.Add("config"));
    EXPECT_EQ(2, table.Add("level"));
    EXPECT_EQ(1, table.Add("config"));
    EXPECT_EQ(3, table.Add("conf"));  // a prefix of a stored string is a string of its own
    EXPECT_EQ(0, table.Add(""));
    EXPECT_EQ(4, table.GetCount());
    // 0 + 6 + 5 + 4 characters: the pool keeps no terminators, and the repeated "config" and ""
    // add nothing.
    EXPECT_EQ(15, table.GetPoolSize());

    std::string text = "untouched";
    EXPECT_TRUE(table.GetString(2, text));
    EXPECT_EQ("level", text);
    EXPECT_TRUE(table.GetString(0, text));
    EXPECT_EQ("", text);
    text = "untouched";
    // Valid indexes run from 0 to GetCount() - 1; a lookup outside them fails and leaves the
    // caller's text as it was.
    EXPECT_FALSE(table.GetString(-1, text));
    EXPECT_FALSE(table.GetString(4, text));
    EXPECT_EQ("untouched", text);

    table.Clear();
    EXPECT_EQ(0, table.GetCount());
    // Numbering starts again after Clear, so "level", once index 2, now gets 0; indexes handed out
    // earlier no longer hold.
    EXPECT_EQ(0, table.Add("level"));
}

TEST(StringTableTest, WritesTheStoredLayoutPlainAndSwapped) {
    StdLib::StringTable table;
    table.Add("");
    table.Add("ab");
    EXPECT_EQ(Bytes({2, 0, 0, 0, 2, 0, 0, 0,  // count, pool size
                     0, 0, 0, 0, 0, 0, 0, 0,  // "" at 0, length 0
                     0, 0, 0, 0, 2, 0, 0, 0,  // "ab" at 0, length 2
                     'a', 'b'}),
              Stored(table, false));
    // Only the integers are swapped, the characters keep their order. The size is the same either
    // way: 8 header bytes, 2 * 8 for the entries and 2 for the pool, 26 in all.
    EXPECT_EQ(Bytes({0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 'a', 'b'}),
              Stored(table, true));
}

TEST(StringTableTest, ReadsBackWhatItWroteAndKeepsDeduplicating) {
    StdLib::StringTable written;
    for (const char* text : {"", "Unit", "hp", "Unit", "name"})
        written.Add(text);
    std::vector<std::uint8_t> bytes = Stored(written, false);
    bytes.push_back(0x55);  // what follows the table stays unread
    StdLib::MemoryStreamIn in(static_cast<int>(bytes.size()), bytes.data());

    StdLib::StringTable read;
    std::string error;
    ASSERT_TRUE(read.Read(in, error)) << error;
    EXPECT_EQ(static_cast<int>(bytes.size()) - 1, in.GetPos());
    // Five strings were added, but "Unit" twice, so four entries come back.
    ASSERT_EQ(4, read.GetCount());
    std::string text;
    EXPECT_TRUE(read.GetString(3, text));
    EXPECT_EQ("name", text);
    // Read must also rebuild the lookup that Add uses: "hp" is found at its stored index, and a
    // new string gets the next free one.
    EXPECT_EQ(2, read.Add("hp"));
    EXPECT_EQ(4, read.Add("armour"));
}

TEST(StringTableTest, RefusesTablesThatDoNotFitTheBytesPresent) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    // The size needed does not count the 8 header bytes: 2147483647 * 8 = 17179869176, which needs
    // more than 32 bits, and 1 * 8 + 9 = 17 against the 10 bytes left. In the last row, offset
    // 4294967295 plus length 2 wraps to 1 in 32 bits and would seem to fit a pool of 2, so the end
    // has to be checked without wrapping.
    const std::vector<Case> cases = {
        {"no counts", Bytes({1, 0, 0}), "string table header needs 8 bytes, 3 left"},
        {"negative count", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}),
         "string table has a negative count -1 or pool size 0"},
        {"count beyond the data", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}),
         "string table of 2147483647 strings and 0 characters needs 17179869176 bytes, 0 left"},
        {"pool beyond the data", Bytes({1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 'a', 'b'}),
         "string table of 1 strings and 9 characters needs 17 bytes, 10 left"},
        {"entry past the pool", Bytes({1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 'a', 'b'}),
         "string 0 (offset 1, length 2) lies outside the pool of 2 characters"},
        {"entry whose end wraps", Bytes({1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 'a', 'b'}),
         "string 0 (offset 4294967295, length 2) lies outside the pool of 2 characters"},
    };
    // From memory, and from a file, whose stream does not hold its bytes.
    TestSupport::TempFolder folder;
    for (const Case& c : cases) {
        StdLib::MemoryStreamIn in(static_cast<int>(c.bytes.size()), c.bytes.data());
        StdLib::StringTable table;
        std::string error;
        EXPECT_FALSE(table.Read(in, error)) << c.what;
        EXPECT_EQ(c.error, error) << c.what;
        EXPECT_EQ(0, table.GetCount()) << c.what;

        // Built from iterators, the string keeps the zero bytes that a C string would end at.
        const std::string path = folder.Write("table.bin", std::string(c.bytes.begin(), c.bytes.end()));
        StdLib::FileStreamIn file(path.c_str());
        std::string fileError;
        EXPECT_FALSE(table.Read(file, fileError)) << c.what;
        EXPECT_EQ(c.error, fileError) << c.what;
        EXPECT_EQ(0, table.GetCount()) << c.what;
    }
}

TEST(StringTableTest, ReadsFromAFileStreamAndFromABlockInMemory) {
    StdLib::StringTable written;
    for (const char* text : {"", "alpha", "beta"})
        written.Add(text);
    std::vector<std::uint8_t> bytes = Stored(written, false);
    bytes.push_back(7);

    TestSupport::TempFolder folder;
    const std::string path = folder.Write("table.bin", std::string(bytes.begin(), bytes.end()));
    StdLib::FileStreamIn file(path.c_str());
    StdLib::StringTable fromFile;
    std::string error;
    ASSERT_TRUE(fromFile.Read(file, error)) << error;
    // The extra byte after the table is not consumed, so whatever follows in the file can be read
    // from here.
    EXPECT_EQ(static_cast<int>(bytes.size()) - 1, file.GetPos());

    StdLib::StringTable fromBlock;
    int position = 0;
    ASSERT_TRUE(fromBlock.Read(bytes.data(), static_cast<int>(bytes.size()), position, error)) << error;
    EXPECT_EQ(static_cast<int>(bytes.size()) - 1, position);

    for (const StdLib::StringTable* table : {&fromFile, &fromBlock}) {
        std::string text;
        ASSERT_EQ(3, table->GetCount());
        EXPECT_TRUE(table->GetString(2, text));
        EXPECT_EQ("beta", text);
    }

    // One byte late, the count is read from 00 00 00 09, which is 150994944 strings, while only 20
    // - 1 - 8 = 11 bytes remain. The failure leaves position at 1 and drops the three strings
    // loaded before.
    position = 1;  // a block too short for what it declares
    EXPECT_FALSE(fromBlock.Read(bytes.data(), 20, position, error));
    EXPECT_EQ(1, position);
    EXPECT_EQ(0, fromBlock.GetCount());
}

}  // namespace
