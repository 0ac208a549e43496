/*
 * Checks which inputs the binary reader accepts, what tree it builds, and which exception and
 * exact text it gives for the rest. Inputs are put together word by word with FileBytes or come
 * from BinaryTest::Write, and go through BinaryTest::Read, or through a reader made on the spot
 * where a test needs its own stream or the half-built tree. Many expected messages hold byte
 * offsets that follow from ConfigTable(), whose bytes end at offset 75, so a change to that table
 * shifts them. The last two tests go from chosen damage with exact messages to systematic damage
 * where just the kind of outcome counts.
 */
#include "support/MessageOf.h"
#include "txml/BinaryReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BinaryTestFiles.h"
#include "StdLibrary/IO/FileStreamIn.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/Std/StringTable.h"
#include "support/BoxCapture.h"
#include "support/TempFolder.h"
#include "txml/TXMLException.h"

namespace {

using BinaryTest::FileBytes;

using TestSupport::MessageOf;

// The config example up to its string table: "", "config", "level", then `more` names.
FileBytes ConfigTable() {
    // The words are the string count 3, the pool size 11 and an offset and length pair for each
    // string: (0,0), (0,6) and (6,5). A 32-byte header, 32 bytes of words and 11 characters put
    // the root record at offset 75.
    FileBytes file;
    file.Header(true).Words({3, 11, 0, 0, 0, 6, 6, 5}).Text("configlevel");
    return file;
}

TEST(BinaryReaderTest, ReadsTheConfigExample) {
    FileBytes file = ConfigTable();
    // In order: name string 1 "config", 0 attributes, 1 value; the value has name string 2
    // "level", tag 0 for int and content 3; then 0 children.
    file.Words({1, 0, 1, 2, 0, 3, 0});
    const auto root = BinaryTest::Read(file.bytes);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("config", root->GetName());
    EXPECT_EQ(0, root->GetAttrCount());
    EXPECT_EQ(0, root->GetNodeCount());
    ASSERT_EQ(1, root->GetValueCount());
    EXPECT_EQ(3, root->GetInt("level"));
}

TEST(BinaryReaderTest, AnEmptyDocumentHandsOverNothing) {
    FileBytes file;
    // The root flag is 0 and the two words are a table with no strings and no characters. Cutting
    // to 32 bytes below removes both words.
    file.Header(false).Words({0, 0});
    EXPECT_EQ(nullptr, BinaryTest::Read(file.bytes));
    file.bytes.resize(32);  // with no root nothing after the header is read
    EXPECT_EQ(nullptr, BinaryTest::Read(file.bytes));
}

TEST(BinaryReaderTest, WhatTheWriterWritesReadsBackEqual) {
    const auto tree = BinaryTest::EveryKindTree();
    const auto back = BinaryTest::Read(BinaryTest::Write(tree.get()));
    ASSERT_NE(nullptr, back);
    BinaryTest::ExpectSameTree(*tree, *back);
}

TEST(BinaryReaderTest, DeepTreesRoundTrip) {
    constexpr int kDepth = 20000;
    TXML::Node root("level");
    TXML::Node* deepest = &root;
    // AddNode returns the new child, so this hangs a chain of 20000 nodes below the root, one per
    // level.
    for (int i = 0; i < kDepth; ++i)
        deepest = &deepest->AddNode("level");
    deepest->AddInt("depth", kDepth);

    const auto back = BinaryTest::Read(BinaryTest::Write(&root));
    ASSERT_NE(nullptr, back);
    // A loop counts the levels because ExpectSameTree calls itself once per level and would go
    // 20000 calls deep here. The last node has no child, which ends the walk.
    const TXML::Node* node = back.get();
    int depth = 0;
    while (node->GetNodeCount() == 1) {
        node = &node->GetNode(0);
        ++depth;
    }
    EXPECT_EQ(kDepth, depth);
    EXPECT_EQ(kDepth, node->GetInt("depth"));
}

TEST(BinaryReaderTest, ReadsAStreamThatDoesNotHoldItsBytes) {
    const auto tree = BinaryTest::EveryKindTree();
    const std::vector<std::uint8_t> bytes = BinaryTest::Write(tree.get());
    TestSupport::TempFolder folder;
    const std::string path = folder.Write("units.bin", std::string(bytes.begin(), bytes.end()));
    StdLib::FileStreamIn file(path.c_str());
    TXML::BinaryReader reader(file, path.c_str());
    TXML::Node* root = nullptr;
    reader.Load(root);
    // Load hands out a raw pointer that the caller must delete, so it gets an owner before an
    // ASSERT can leave the test early.
    const std::unique_ptr<TXML::Node> owned(root);
    ASSERT_NE(nullptr, root);
    BinaryTest::ExpectSameTree(*tree, *root);

    // The first 60 bytes hold the 32-byte header, the two table counts and 20 bytes more. The
    // counts announce 31 strings at 8 bytes each and 140 characters, 248 + 140 = 388 bytes, so the
    // load stops before there is a node and the pointer stays null. Both counts come from
    // EveryKindTree(), so a new name or text there changes this message.
    const std::string cut = folder.Write("cut.bin", std::string(bytes.begin(), bytes.begin() + 60));
    StdLib::FileStreamIn cutFile(cut.c_str());
    TXML::BinaryReader cutReader(cutFile, "cut.bin");
    TXML::Node* none = nullptr;
    EXPECT_EQ("TXML file 'cut.bin' - binary data is corrupted: string table of 31 strings and 140 characters "
              "needs 388 bytes, 20 left",
              MessageOf<TXML::EFileIOException>([&] { cutReader.Load(none); }));
    EXPECT_EQ(nullptr, none);
}

TEST(BinaryReaderTest, StartsWhereTheStreamStands) {
    const TXML::Node root("config");
    std::vector<std::uint8_t> bytes = {'j', 'u', 'n', 'k'};
    const std::vector<std::uint8_t> file = BinaryTest::Write(&root);
    bytes.insert(bytes.end(), file.begin(), file.end());
    StdLib::MemoryStreamIn in(static_cast<int>(bytes.size()), bytes.data());
    // A reader that went back to position 0 would find "junk" where the signature should be.
    in.Seek(4, StdLib::IBaseStream::SeekBegin);
    TXML::BinaryReader reader(in, "offset.bin");
    TXML::Node* loaded = nullptr;
    reader.Load(loaded);
    std::unique_ptr<TXML::Node> owned(loaded);
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ("config", loaded->GetName());
}

TEST(BinaryReaderTest, RefusesOtherVersionsAndForms) {
    const TXML::Node root("config");
    FileBytes oldVersion;
    // Nothing follows this header, so the version must be judged before the string table is read;
    // otherwise the message would be about absent bytes.
    oldVersion.Header(true, "v1.9");
    EXPECT_EQ("TXML file 'old.bin' - loaded version 'v1.9', but reader's version is 'v2.0'!",
              MessageOf<TXML::EFileIOException>([&] { BinaryTest::Read(oldVersion.bytes, "old.bin"); }));
    // A zero byte shown as it is would end the message's text there.
    FileBytes zeroVersion;
    zeroVersion.Text("txml").Text(" bin").Byte('v').Byte(0).Byte(1).Byte(0xFF).Byte(1).Zeros(19);
    EXPECT_EQ("TXML file 'old.bin' - loaded version 'v\?\?\?', but reader's version is 'v2.0'!",
              MessageOf<TXML::EFileIOException>([&] { BinaryTest::Read(zeroVersion.bytes, "old.bin"); }));

    const std::vector<std::uint8_t> swapped = BinaryTest::Write(&root, TXML::BinaryWriter::OptionSwapBytes);
    ASSERT_EQ(std::string("lmxt"), std::string(swapped.begin(), swapped.begin() + 4));
    EXPECT_EQ("TXML file 'swapped.bin' is not a binary or unknown format!",
              MessageOf<TXML::EFileIOException>([&] { BinaryTest::Read(swapped, "swapped.bin"); }));

    // These 11 bytes are fewer than a header, yet the answer is "unknown format": the signature is
    // judged before the length. An empty input gets the same answer, and both an empty and a null
    // name are shown as '<?}'.
    const std::vector<std::uint8_t> text = {'<', '?', 'x', 'm', 'l', ' ', 'v', 'e', 'r', '=', '1'};
    EXPECT_EQ("TXML file '<?}' is not a binary or unknown format!",
              MessageOf<TXML::EFileIOException>([&] { BinaryTest::Read(text, ""); }));
    EXPECT_EQ("TXML file '<?}' is not a binary or unknown format!",
              MessageOf<TXML::EFileIOException>([&] { BinaryTest::Read({}, nullptr); }));

    // Both " pak" headers are 32 bytes long and differ in the word after the root flag. Zero there
    // counts as corrupted, while 28 gets as far as the "unsupported" refusal. Header() leaves that
    // word zero, so the second one is spelled out: 4 + 4 + 4 + 1 + 4 + 15 = 32.
    FileBytes packedWithoutSize;
    packedWithoutSize.Header(true, "v2.0", " pak");
    EXPECT_EQ("TXML file 'skin.bin' - packed binary format is corrupted!",
              MessageOf<TXML::EFileIOException>([&] { BinaryTest::Read(packedWithoutSize.bytes, "skin.bin"); }));
    FileBytes packed;
    packed.Text("txml").Text(" pak").Text("v2.0").Byte(1).Word(28).Zeros(15);
    EXPECT_EQ("TXML file 'skin.bin' - packed binary binary format is unsupported now!",
              MessageOf<TXML::EFileIOException>([&] { BinaryTest::Read(packed.bytes, "skin.bin"); }));
}

TEST(BinaryReaderTest, AnyNonZeroBoolByteIsTrue) {
    FileBytes file;
    file.Header(true).Words({2, 6, 0, 0, 0, 6}).Text("config");
    // Two values follow, each with name string 1 and tag 3 for bool. A bool takes a single byte,
    // so the words behind it start at unaligned offsets. The last word is the child count.
    file.Words({1, 0, 2}).Words({1, 3}).Byte(2).Words({1, 3}).Byte(0).Word(0);
    const auto root = BinaryTest::Read(file.bytes);
    ASSERT_NE(nullptr, root);
    EXPECT_TRUE(root->GetBool(0));
    EXPECT_FALSE(root->GetBool(1));
}

TEST(BinaryReaderTest, UnknownValueTagsAndEmptyNodeNamesAreSyntaxErrors) {
    // Tag 4 lies in a gap between bool's 3 and ByteArray's 9, 12 is one past Rect's 11, and
    // 0xFFFFFFFF is printed as the signed -1. The zero words after the tag leave enough data that
    // the tag itself has to be what fails.
    for (std::uint32_t tag : {4u, 12u, 0xFFFFFFFFu}) {
        FileBytes file = ConfigTable();
        file.Words({1, 0, 1, 2, tag, 0, 0, 0, 0});
        const std::string expected = "Invalid type " + std::to_string(static_cast<int>(tag)) +
                                     " while read binary TXML bad.bin";
        EXPECT_EQ(expected, MessageOf<TXML::ESyntaxError>([&] { BinaryTest::Read(file.bytes, "bad.bin"); }));
    }

    // Index 0 is the empty string, 3 is one past the last entry and 0x80000000 is negative as a
    // signed int. For node names all three end in the same empty-name error, whereas an attribute
    // or value name outside the table is reported as a bad index.
    for (std::uint32_t nameIndex : {0u, 3u, 0x80000000u}) {
        FileBytes rootName = ConfigTable();
        rootName.Words({nameIndex, 0, 0, 0});
        EXPECT_EQ("TXML file 'test.bin' - root node name at offset 75: "
                  "TXML::Node - non-empty name expected while create node",
                  MessageOf<TXML::ESyntaxError>([&] { BinaryTest::Read(rootName.bytes); }));
        FileBytes childName = ConfigTable();
        // The four words of the root record come first, so the child's name index sits at 75 + 16
        // = 91.
        childName.Words({1, 0, 0, 1, nameIndex, 0, 0, 0});
        EXPECT_EQ("TXML file 'test.bin' - node name at offset 91: "
                  "TXML::Node - non-empty name expected while create node",
                  MessageOf<TXML::ESyntaxError>([&] { BinaryTest::Read(childName.bytes); }));
    }
}

TEST(BinaryReaderTest, ThePartBuiltBeforeAnErrorStaysWithTheCaller) {
    FileBytes file = ConfigTable();
    file.Words({1, 0, 1, 2, 0, 3, 2});  // config with level 3 and two children...
    file.Words({2, 0, 0, 0});           // ...the first named level...
    file.Words({1, 0, 1, 2, 77, 0});    // ...the second with a value of an unknown kind
    StdLib::MemoryStreamIn in(static_cast<int>(file.bytes.size()), file.bytes.data());
    // The reader is used directly because BinaryTest::Read deletes the partial tree when Load
    // throws.
    TXML::BinaryReader reader(in, "part.bin");
    TXML::Node* root = nullptr;
    EXPECT_THROW(reader.Load(root), TXML::ESyntaxError);
    std::unique_ptr<TXML::Node> owned(root);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(3, root->GetInt("level"));
    // A child is attached to its parent before its values are read, so the second one is present
    // although its value failed.
    ASSERT_EQ(2, root->GetNodeCount());
    EXPECT_EQ("level", root->GetNode(0).GetName());
    EXPECT_EQ("config", root->GetNode(1).GetName());
}

// The node's refusal, with the file and the place that the reader adds.
TEST(BinaryReaderTest, EmptyAttributeAndValueNamesAreRefusedByTheNode) {
    FileBytes attr = ConfigTable();
    // Attribute name 0 picks the empty string. It stands behind the root's name and attribute
    // count, at 75 + 8 = 83.
    attr.Words({1, 1, 0, 2, 0, 0});
    EXPECT_EQ("TXML file 'test.bin' - attribute at offset 83: "
              "TXML::Node(config)->AddAttrString(): non-empty name expected while set attribute",
              MessageOf<TXML::EInvalidArgument>([&] { BinaryTest::Read(attr.bytes); }));
    FileBytes value = ConfigTable();
    // Here the empty name is the value's, at 75 + 12 = 87. Index 0 is a valid table entry, so the
    // index check passes and the refusal comes from the node, as EInvalidArgument and not as the
    // ESyntaxError of an empty node name.
    value.Words({1, 0, 1, 0, 0, 5, 0});
    EXPECT_EQ("TXML file 'test.bin' - value at offset 87: TXML::Node(config)->AddInt(): value name must be non-empty "
              "string",
              MessageOf<TXML::EInvalidArgument>([&] { BinaryTest::Read(value.bytes); }));
}

TEST(BinaryReaderTest, NodeNamedFromAStringTableEntry) {
    StdLib::StringTable strings;
    strings.Add("");
    strings.Add("Unit");
    EXPECT_EQ("Unit", TXML::Node(strings, 1).GetName());
    // Index 0 is the empty entry, 2 is one past the end and -1 lies before the start.
    for (int index : {0, 2, -1})
        EXPECT_EQ("TXML::Node - non-empty name expected while create node",
                  MessageOf<TXML::ESyntaxError>([&] { TXML::Node node(strings, index); }));
}

// Damaged files: each is refused with the file's name and what is wrong, never read past its end.
TEST(BinaryReaderTest, RefusesTruncatedAndCorruptedFiles) {
    struct Case {
        // Printed when a case fails, to tell which one it was; it is not compared.
        const char* what;
        FileBytes file;
        const char* message;  // after "TXML file 'broken.bin' - binary data is corrupted: "
    };
    auto configWith = [](std::initializer_list<std::uint32_t> record) {
        FileBytes file = ConfigTable();
        file.Words(record);
        return file;
    };
    FileBytes shortHeader;
    shortHeader.Header(true).bytes.resize(20);
    FileBytes noTable;
    noTable.Header(true).Word(3);
    FileBytes hugeTable;
    // 0x10000000 strings at 8 bytes each need 2147483648 bytes, one more than a signed 32-bit int
    // can hold, so the size has to be worked out in a wider type.
    hugeTable.Header(true).Words({0x10000000, 0});
    FileBytes negativeTable;
    negativeTable.Header(true).Words({0xFFFFFFFF, 0});
    FileBytes entryPastPool;
    // String 1 starts at 4 with length 6 and would end at 10, in a pool of 6 characters.
    entryPastPool.Header(true).Words({2, 6, 0, 0, 4, 6}).Text("config");
    FileBytes poolCut;
    poolCut.Header(true).Words({2, 6, 0, 0, 0, 6}).Text("conf");
    FileBytes byteArrayPastEnd = configWith({1, 0, 1, 2, 9, 100});
    byteArrayPastEnd.Text("abc");
    FileBytes intCut = configWith({1, 0, 1, 2, 0});
    intCut.Byte(7);

    // A count is held against the smallest size its items can have: 8 bytes for an attribute (two
    // indexes), 9 for a value (name, tag and a one-byte bool) and 16 for a child (name and three
    // counts). So 3 attributes need 24 bytes with 16 left, and 2147483647 values need 19327352823,
    // again beyond 32 bits. Offsets go on from 75: in "rect value cut" the tag is at 91, the
    // numbers begin at 95 and the absent fourth is at 107.
    const std::vector<Case> cases = {
        {"header cut", shortHeader, "the header needs 32 bytes, 20 present"},
        {"table counts cut", noTable, "string table header needs 8 bytes, 4 left"},
        {"table count beyond the file", hugeTable,
         "string table of 268435456 strings and 0 characters needs 2147483648 bytes, 0 left"},
        {"negative table count", negativeTable, "string table has a negative count -1 or pool size 0"},
        {"table entry past the pool", entryPastPool,
         "string 1 (offset 4, length 6) lies outside the pool of 6 characters"},
        {"pool cut", poolCut, "string table of 2 strings and 6 characters needs 22 bytes, 20 left"},
        {"no root name", ConfigTable(), "root node name at offset 75 needs 4 bytes, 0 left"},
        {"record cut", configWith({1, 0}), "value count at offset 83 needs 4 bytes, 0 left"},
        {"attribute count too large", configWith({1, 3, 1, 1, 0, 0}),
         "attribute count 3 at offset 79 needs 24 bytes, 16 left"},
        {"negative attribute count", configWith({1, 0xFFFFFFFE, 0, 0}), "attribute count at offset 79 is negative (-2)"},
        {"attribute name outside the table", configWith({1, 1, 3, 1, 0, 0}),
         "attribute name at offset 83 is string 3, outside the table of 3 strings"},
        {"attribute value outside the table", configWith({1, 1, 1, 0xFFFFFFFF, 0, 0}),
         "attribute value at offset 87 is string -1, outside the table of 3 strings"},
        {"value count too large", configWith({1, 0, 0x7FFFFFFF, 0}),
         "value count 2147483647 at offset 83 needs 19327352823 bytes, 4 left"},
        {"value name outside the table", configWith({1, 0, 1, 7, 0, 3, 0}),
         "value name at offset 87 is string 7, outside the table of 3 strings"},
        {"string value outside the table", configWith({1, 0, 1, 2, 2, 3, 0}),
         "string value at offset 95 is string 3, outside the table of 3 strings"},
        {"int value cut", intCut, "int value at offset 95 needs 4 bytes, 1 left"},
        {"rect value cut", configWith({1, 0, 1, 2, 11, 1, 2, 3}), "Rect value at offset 107 needs 4 bytes, 0 left"},
        {"byte array past the end", byteArrayPastEnd, "ByteArray length 100 at offset 95 needs 100 bytes, 3 left"},
        {"negative byte array length", configWith({1, 0, 1, 2, 9, 0xFFFFFFFF, 0}),
         "ByteArray length at offset 95 is negative (-1)"},
        {"child count too large", configWith({1, 0, 0, 2, 1, 0, 0, 0}),
         "child count 2 at offset 87 needs 32 bytes, 16 left"},
        {"child record cut", configWith({1, 0, 0, 1, 1, 0, 1, 0}), "value count 1 at offset 99 needs 9 bytes, 4 left"},
    };
    TestSupport::BoxCapture boxes;
    for (const Case& c : cases) {
        EXPECT_EQ(std::string("TXML file 'broken.bin' - binary data is corrupted: ") + c.message,
                  MessageOf<TXML::EFileIOException>([&] { BinaryTest::Read(c.file.bytes, "broken.bin"); }))
            << c.what;
    }
    // The refusals must reach the caller as exceptions alone, with nothing left in the box
    // capture.
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Every truncation of a valid file, and every byte of it replaced by a few telling values, either
// loads or is refused with a TXML exception; nothing else escapes and nothing is read out of
// bounds (the sanitizers watch this test).
TEST(BinaryReaderTest, MutatedFilesOnlyEverThrowTXMLExceptions) {
    const auto tree = BinaryTest::EveryKindTree();
    const std::vector<std::uint8_t> valid = BinaryTest::Write(tree.get());
    TestSupport::BoxCapture boxes;
    int refused = 0;
    int loaded = 0;
    // Counts one outcome per input. The tree that Read returns is dropped and so deleted at once,
    // and a null result for an empty document counts as loaded. The TXML handler stands first, so
    // an exception that is also a std::exception still counts as a refusal.
    auto attempt = [&](const std::vector<std::uint8_t>& bytes, const std::string& what) {
        try {
            BinaryTest::Read(bytes, "mutant.bin");
            ++loaded;
        } catch (const TXML::TXMLException& e) {
            ++refused;
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << " threw " << e.what();
        }
    };

    // Lengths run from 0 to one byte short of the whole. The file ends with the child count of its
    // last node, so even the longest cut lacks a byte that the reader needs.
    for (size_t length = 0; length < valid.size(); ++length) {
        const std::vector<std::uint8_t> cut(valid.begin(), valid.begin() + static_cast<long>(length));
        const int before = refused;
        attempt(cut, "cut to " + std::to_string(length));
        EXPECT_EQ(before + 1, refused) << "a file cut to " << length << " bytes loaded";
    }
    for (size_t at = 0; at < valid.size(); ++at) {
        for (std::uint8_t replacement : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            std::vector<std::uint8_t> mutant = valid;
            // An unchanged byte would only give the valid file again.
            if (mutant[at] == replacement)
                continue;
            mutant[at] = replacement;
            attempt(mutant, "byte " + std::to_string(at) + " set to " + std::to_string(replacement));
        }
        std::vector<std::uint8_t> flipped = valid;
        // XOR with 0xFF changes a byte whatever it holds; 0x01 becomes 0xFE, which is not among
        // the values above.
        flipped[at] ^= 0xFF;
        attempt(flipped, "byte " + std::to_string(at) + " flipped");
    }
    // The cuts alone account for valid.size() refusals, so this asks for at least one more among
    // the changed bytes.
    EXPECT_GT(refused, static_cast<int>(valid.size()));
    // Clearing the root flag at offset 12 is one such change: the file then loads as an empty
    // document.
    EXPECT_GT(loaded, 0);  // many changes (a character of a name, a number) still make a valid file
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
