// The visual patches data base: its items in either XML form, what it passes over and reports,
// and the faults of shipped data that end the reading (a missing value, a ninth patch).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/VisualPatches/VisualPatchesDB.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "engine/core/DebugCapture.h"
#include "support/BoxCapture.h"
#include "support/NamedMemoryStream.h"
#include "txml/Document.h"
#include "txml/TXMLException.h"

namespace {

using Game::VisualPatchesDB;

// The data base quotes this name in its errors, so the streams below carry it and the tests look
// for it in the messages.
const std::string kFile = VisualPatchesDB::FILE;

// Builds one complete entity. All three values have to be present for the reading to succeed, so
// tests of a missing value write their XML by hand.
std::string Entity(const char* raw, const char* mesh, const char* material = "snow") {
    return std::string("<entity><s_raw>") + raw + "</s_raw><s_new_mesh>" + mesh + "</s_new_mesh><s_new_material>" + material +
           "</s_new_material></entity>";
}

std::string Document(const std::string& items) { return "<VisualPatches>" + items + "</VisualPatches>"; }

// Uses a stream with a name, because a plain memory stream would give the error messages no file
// to mention.
void Parse(VisualPatchesDB& db, const std::string& text) {
    TestSupport::NamedMemoryStream stream(text, kFile);
    db.Parse(stream);
}

// The same document in the binary form.
std::string Binary(const std::string& text) {
    TXML::Document document;
    StdLib::MemoryStreamIn in(static_cast<int>(text.size()), text.data());
    document.LoadFromStream(in, TXML::Document::FormatText, "text");
    // Declared before the output stream, which writes into it and so must not outlive it.
    std::vector<std::uint8_t> bytes;
    StdLib::MemoryStreamOut out;
    out.Open(bytes, 0, StdLib::MemoryStreamOut::DefaultStep, -1);
    document.SaveToStream(out, TXML::Document::FormatAuto, "binary");
    // Built from the byte range, not from a C string, so zero bytes in the binary form do not cut
    // it short.
    return std::string(bytes.begin(), bytes.end());
}

TEST(VisualPatchesDBTest, ReadsItemsInFileOrderInBothForms) {
    // The <note/> stands between two entities to show that skipping it neither ends the list nor
    // disturbs the order.
    const std::string text = Document("<item><s_name>winter</s_name>" + Entity("tower", "tower_winter") +
                                      "<note/>" + Entity("tavern", "tavern_winter", "ice") + "</item>"
                                      "<item><s_name>bare</s_name></item>");
    // The same checks run on both forms, so Parse has to tell them apart by the content alone.
    for (const std::string& bytes : {text, Binary(text)}) {
        SCOPED_TRACE(bytes == text ? "text" : "binary");
        VisualPatchesDB db;
        Parse(db, bytes);
        ASSERT_EQ(db.Count(), 2);
        EXPECT_EQ(db.At(0).name, "winter");
        ASSERT_EQ(db.At(0).entities.size(), 2u) << "children not named \"entity\" are ignored";
        EXPECT_EQ(db.At(0).entities[0].raw, "tower");
        EXPECT_EQ(db.At(0).entities[0].new_mesh, "tower_winter");
        EXPECT_EQ(db.At(0).entities[1].new_material, "ice");
        EXPECT_EQ(db.At(1).name, "bare");
        EXPECT_TRUE(db.At(1).entities.empty()) << "an item without entities changes nothing";
    }
}

TEST(VisualPatchesDBTest, AChildNotNamedItemIsReportedAndPassedOver) {
    VisualPatchesDB db;
    xDebug::eCapture reports;
    // The odd child comes first, so finding "winter" at index 0 shows that reading went on after
    // the report and that no empty slot was left.
    Parse(db, Document("<patch><s_name>odd</s_name></patch><item><s_name>winter</s_name></item>"));
    ASSERT_EQ(db.Count(), 1);
    EXPECT_EQ(db.At(0).name, "winter");
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(reports.Errors()[0].text, "Error reading " + kFile);
    EXPECT_EQ(reports.Errors()[0].line, 53);
}

TEST(VisualPatchesDBTest, AMissingValueIsTheLibrarysExceptionNamingTheFile) {
    // The first item has no s_name; the second has its name, but its entity lacks s_new_material.
    for (const std::string& item : {std::string("<item>") + Entity("tower", "tower_winter") + "</item>",
                                    std::string("<item><s_name>w</s_name><entity><s_raw>tower</s_raw><s_new_mesh>t</s_new_mesh></entity></item>")}) {
        VisualPatchesDB db;
        try {
            Parse(db, Document(item));
            ADD_FAILURE() << "no exception for " << item;
        } catch (const TXML::EValueNotFound& error) {
            EXPECT_NE(std::string(error.what()).find(kFile), std::string::npos) << error.what();
        }
        // An item that fails part of the way through is not kept, not even the second one, whose
        // name had already been read.
        EXPECT_EQ(db.Count(), 0);
    }
}

TEST(VisualPatchesDBTest, ANinthPatchIsFatal) {
    std::string items;
    // Makes p0 to p8, one more than the eight that fit.
    for (int i = 0; i < 9; ++i) items += "<item><s_name>p" + std::to_string(i) + "</s_name></item>";
    VisualPatchesDB db;
    // Turns the fatal box into an exception, so that control comes back to the test and the
    // message can be examined.
    TestSupport::BoxCapture boxes{TestSupport::BoxCapture::ThrowOnFatal()};
    try {
        Parse(db, Document(items));
        ADD_FAILURE() << "nine patches were taken";
    } catch (const TestSupport::FatalBoxThrown& fatal) {
        EXPECT_NE(std::string(fatal.what()).find("StackArray<8>: overflow 9"), std::string::npos) << fatal.what();
        EXPECT_NE(std::string(fatal.what()).find(kFile), std::string::npos) << fatal.what();
    }
    // The patches taken before the overflow stay in place.
    EXPECT_EQ(db.Count(), 8);
}

TEST(VisualPatchesDBTest, AStreamThatCannotBeReadLeavesItEmpty) {
    VisualPatchesDB db;
    // Loads one patch first, so that the later count of 0 shows a real emptying and not a data
    // base that was never filled.
    Parse(db, Document("<item><s_name>winter</s_name></item>"));
    ASSERT_EQ(db.Count(), 1);
    // Never opened, so Parse has nothing to read. Unlike a missing value, this is reported as an
    // error and not thrown.
    StdLib::MemoryStreamIn closed;
    xDebug::eCapture reports;
    db.Parse(closed);
    EXPECT_EQ(db.Count(), 0) << "the data base is emptied first";
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_NE(reports.Errors()[0].text.find("Can't init VisualPatchesDB. Bad stream assigned. {stream = "), std::string::npos);
}

}  // namespace
