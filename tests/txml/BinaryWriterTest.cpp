/*
 * Pins down the exact bytes the binary writer produces in its plain and byte-swapped forms, and
 * how it fails. Expected files are built by hand with FileBytes and compared whole, so a change in
 * layout or in the order of the string table shows up here. The remaining tests cover sharing of
 * texts, reuse of one writer, the refused packed form and a stream that stops taking bytes.
 */
#include "support/MessageOf.h"
#include "txml/BinaryWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BinaryTestFiles.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "txml/TXMLException.h"

namespace {

using BinaryTest::FileBytes;

using TestSupport::MessageOf;

TXML::Node ConfigExample() {
    TXML::Node root("config");
    root.AddInt("level", 3);
    return root;
}

// Takes only the first `limit` bytes it is given, as a full disk would.
class ShortStreamOut : public StdLib::MemoryStreamOut {
public:
    explicit ShortStreamOut(int byteLimit) : limit(byteLimit) {}
    int Write(const void* bytes, int count) override {
        // What is left under the limit. With limit 20 and 18 bytes stored, a write of 4 stores 2;
        // with no room left it stores nothing. The base call's result goes back to the writer,
        // which has to notice the shortfall.
        const int room = limit - GetSize();
        return StdLib::MemoryStreamOut::Write(bytes, count < room ? count : (room > 0 ? room : 0));
    }

private:
    int limit;
};

TEST(BinaryWriterTest, WritesTheConfigExampleExactly) {
    const TXML::Node root = ConfigExample();
    FileBytes expected;
    expected.Header(true)
        .Words({3, 11, 0, 0, 0, 6, 6, 5})  // "", "config", "level"
        .Text("configlevel")
        .Words({1, 0, 1, 2, 0, 3, 0});  // config: no attributes; level int 3; no children
    EXPECT_EQ(expected.bytes, BinaryTest::Write(&root));
}

TEST(BinaryWriterTest, AnEmptyDocumentIsFortyBytes) {
    FileBytes expected;
    expected.Header(false).Words({0, 0});
    const std::vector<std::uint8_t> bytes = BinaryTest::Write(nullptr);
    EXPECT_EQ(40u, bytes.size());
    EXPECT_EQ(expected.bytes, bytes);
}

TEST(BinaryWriterTest, TheSwappedVariantReversesEveryWordButNotBytesOrText) {
    TXML::Node root("config");
    root.AddInt("level", 3);
    root.AddBool("on", true);
    root.AddByteArray("raw", TXML::ByteArray{1, 2});
    FileBytes expected;
    // The signature, variant and version are reversed as four-character words too, so "txml" turns
    // into "lmxt".
    expected.Text("lmxt").Text("nib ").Text("0.2v").Byte(1).Zeros(19);
    // Appends a word with its highest byte first; Byte drops the bits above the low 8, so 5
    // becomes 00 00 00 05.
    auto big = [&](std::uint32_t v) {
        expected.Byte(static_cast<int>(v >> 24)).Byte(static_cast<int>(v >> 16)).Byte(static_cast<int>(v >> 8)).Byte(static_cast<int>(v));
    };
    // Five strings, 16 characters, then the offset and length pairs; "raw" is the pair (13,3).
    for (std::uint32_t v : {5u, 16u, 0u, 0u, 0u, 6u, 6u, 5u, 11u, 2u, 13u, 3u})
        big(v);
    expected.Text("configlevelonraw");
    // Name 1, no attributes, 3 values; "level" is string 2 with tag 0 and content 3; "on" is
    // string 3 with tag 3, and its single byte follows.
    for (std::uint32_t v : {1u, 0u, 3u, 2u, 0u, 3u, 3u, 3u})
        big(v);
    expected.Byte(1);
    // "raw" is string 4 with tag 9 and length 2; its two bytes keep their order.
    for (std::uint32_t v : {4u, 9u, 2u})
        big(v);
    expected.Byte(1).Byte(2);
    big(0);
    EXPECT_EQ(expected.bytes, BinaryTest::Write(&root, TXML::BinaryWriter::OptionSwapBytes));
}

TEST(BinaryWriterTest, RepeatedTextsShareOneTableEntry) {
    TXML::Node root("list");
    root.AddAttrString("a", "same");
    root.AddAttrString("b", "same");
    root.AddInt("item", 1);
    root.AddInt("item", 2);
    root.AddString("list", "item");  // a value's text equal to names already stored
    const std::vector<std::uint8_t> bytes = BinaryTest::Write(&root);
    // "", "list", "a", "same", "b", "item"
    EXPECT_EQ(6u, bytes[32]);
    EXPECT_EQ(14u, bytes[36]);
}

TEST(BinaryWriterTest, EachDocumentGetsAFreshTable) {
    StdLib::MemoryStreamOut out;
    TXML::BinaryWriter writer(out, "twice.bin", 0);
    const TXML::Node first("alpha");
    const TXML::Node second = ConfigExample();
    writer.Write(&first);
    const size_t firstSize = out.GetBuffer().size();
    writer.Write(&second);
    // The second file starts where the first ended. A leftover "alpha" in its table would make it
    // differ from the output of a fresh writer.
    const std::vector<std::uint8_t> secondFile(out.GetBuffer().begin() + static_cast<long>(firstSize),
                                               out.GetBuffer().end());
    EXPECT_EQ(BinaryTest::Write(&second), secondFile);
}

TEST(BinaryWriterTest, ThePackedVariantIsRefusedAfterItsHeader) {
    const TXML::Node root = ConfigExample();
    StdLib::MemoryStreamOut out;
    TXML::BinaryWriter writer(out, "skin.bin", TXML::BinaryWriter::OptionPacked);
    EXPECT_EQ("TXML file 'skin.bin' - packed binary binary format is unsupported now!",
              MessageOf<TXML::EFileIOException>([&] { writer.Write(&root); }));
    // The header is already in the stream when the refusal comes, and nothing follows it.
    FileBytes expected;
    expected.Text("txml").Text(" pak").Text("v2.0").Byte(1).Word(28).Zeros(15);
    EXPECT_EQ(expected.bytes, out.GetBuffer());

    StdLib::MemoryStreamOut unnamed;
    TXML::BinaryWriter unnamedWriter(unnamed, "", TXML::BinaryWriter::OptionPacked);
    // The refusal does not depend on a tree: a null root gets it as well.
    EXPECT_EQ("TXML file '<?}' - packed binary binary format is unsupported now!",
              MessageOf<TXML::EFileIOException>([&] { unnamedWriter.Write(nullptr); }));
}

TEST(BinaryWriterTest, AStreamThatTakesLessIsAFailureNotASuccess) {
    const TXML::Node root = ConfigExample();
    // The whole file is 75 + 28 = 103 bytes. The limits stop it before the first byte, inside the
    // header, right after the table counts, and 5 bytes into the root record.
    for (int limit : {0, 20, 40, 80}) {
        ShortStreamOut out(limit);
        TXML::BinaryWriter writer(out, "full.bin", 0);
        EXPECT_NE(std::string::npos,
                  MessageOf<TXML::EFileIOException>([&] { writer.Write(&root); }).find("TXML file 'full.bin' - cannot write binary data"))
            << limit;
    }
}

}  // namespace
