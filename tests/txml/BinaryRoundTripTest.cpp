// The binary form through the document: what one form writes, the other carries without loss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BinaryTestFiles.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "support/TempFolder.h"
#include "txml/Document.h"

namespace {

// Returns a copy of the buffer, so the bytes outlive the local stream. Formats 0 and 1 are the
// text forms in these tests, 2 is the binary one.
std::vector<std::uint8_t> Saved(TXML::Document& doc, int format) {
    StdLib::MemoryStreamOut out;
    doc.SaveToStream(out, format, "roundtrip.xml");
    return out.GetBuffer();
}

void LoadBytes(TXML::Document& doc, const std::vector<std::uint8_t>& bytes, int format = TXML::Document::FormatAuto) {
    StdLib::MemoryStreamIn in(static_cast<int>(bytes.size()), bytes.data());
    doc.LoadFromStream(in, format, "roundtrip.xml");
}

TEST(BinaryRoundTripTest, EveryValueKindSavesAndReloadsEqual) {
    TXML::Document doc;
    // release() gives up the unique_ptr's ownership, so from here on the document has to free the
    // tree.
    doc.SetRoot(BinaryTest::EveryKindTree().release());
    const std::vector<std::uint8_t> bytes = Saved(doc, 2);
    ASSERT_EQ(std::string("txml bin"), std::string(bytes.begin(), bytes.begin() + 8));

    TXML::Document back;
    LoadBytes(back, bytes);  // detected as binary
    ASSERT_NE(nullptr, back.GetRootPtr());
    BinaryTest::ExpectSameTree(doc.GetRoot(), back.GetRoot());

    // Now the format is given instead of detected. Equal bytes on the second save mean that the
    // load kept the order of attributes, values and children.
    TXML::Document again;
    LoadBytes(again, bytes, TXML::Document::FormatBinary);
    EXPECT_EQ(bytes, Saved(again, 2));
}

TEST(BinaryRoundTripTest, TextThroughBinaryBackToTextIsByteIdentical) {
    for (int textFormat : {0, 1}) {
        TXML::Document source;
        source.SetRoot(BinaryTest::EveryKindTree().release());
        TXML::Document text;
        LoadBytes(text, Saved(source, textFormat));
        // The reference text comes from a tree that was itself loaded from text, not from the
        // built one. Whatever a text load changes is then already settled, and a difference below
        // points to the trip through binary.
        const std::vector<std::uint8_t> firstText = Saved(text, textFormat);

        TXML::Document binary;
        LoadBytes(binary, Saved(text, 2));
        EXPECT_EQ(firstText, Saved(binary, textFormat)) << "text format " << textFormat;
        TXML::Document textAgain;
        LoadBytes(textAgain, firstText);
        BinaryTest::ExpectSameTree(textAgain.GetRoot(), binary.GetRoot());
    }
}

TEST(BinaryRoundTripTest, EmptyDocumentsRoundTrip) {
    TXML::Document empty;
    const std::vector<std::uint8_t> bytes = Saved(empty, 2);
    // The 32-byte header and the two zero counts of the string table.
    EXPECT_EQ(40u, bytes.size());
    TXML::Document back;
    // With a root already present, loading an empty document has to remove it and not leave the
    // tree as it was.
    back.CreateRoot("old", false);
    LoadBytes(back, bytes);
    EXPECT_EQ(nullptr, back.GetRootPtr());
}

TEST(BinaryRoundTripTest, SaveBinaryWritesAFileTheReaderTakesAndReportsFailure) {
    TestSupport::TempFolder folder;
    TXML::Document doc;
    doc.SetRoot(BinaryTest::EveryKindTree().release());
    const std::string path = folder / "units.bin";
    EXPECT_TRUE(doc.SaveBinary(path.c_str()));

    TXML::Document back;
    ASSERT_TRUE(back.Load(path.c_str(), TXML::Document::FormatAuto, true));
    BinaryTest::ExpectSameTree(doc.GetRoot(), back.GetRoot());

    // The folders in this path do not exist. SaveBinary answers with false and not with an
    // exception.
    const std::string unreachable = folder / "missing/folder/units.bin";
    EXPECT_FALSE(doc.SaveBinary(unreachable.c_str()));

    // The byte-swapped form stays available on request, and no reader takes it.
    const std::string swapped = folder / "swapped.bin";
    EXPECT_TRUE(doc.Save(swapped.c_str(), TXML::Document::FormatSwapped));
    EXPECT_EQ("lmxt", TestSupport::TempFolder::Read(swapped).substr(0, 4));
    TXML::Document refused;
    EXPECT_THROW(refused.Load(swapped.c_str(), TXML::Document::FormatBinary, true), TXML::EFileIOException);
}

TEST(BinaryRoundTripTest, ADamagedFileFailsTheLoadWithItsName) {
    TestSupport::TempFolder folder;
    TXML::Document doc;
    doc.SetRoot(BinaryTest::EveryKindTree().release());
    std::vector<std::uint8_t> bytes = Saved(doc, 2);
    // The first half still begins with the signature, so FormatAuto takes it as binary and the
    // damage shows up during the read.
    bytes.resize(bytes.size() / 2);
    const std::string path = folder.Write("cut.bin", std::string(bytes.begin(), bytes.end()));
    TXML::Document back;
    try {
        back.Load(path.c_str(), TXML::Document::FormatAuto, true);
        ADD_FAILURE() << "a cut file loaded";
    } catch (const TXML::EFileIOException& e) {
        // The rest of the message depends on where the cut falls, so the comparison stops at the
        // part that names the file.
        EXPECT_NE(std::string::npos, std::string(e.what()).find("TXML file '" + path + "' - binary data is corrupted"))
            << e.what();
    }
    // With false as the last argument the same failure comes back as the return value instead of
    // an exception.
    EXPECT_FALSE(back.Load(path.c_str(), TXML::Document::FormatAuto, false));
}

}  // namespace
