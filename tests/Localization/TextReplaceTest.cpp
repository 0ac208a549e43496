/*
 * Checks the search-and-replace pairs that are applied to texts. Pairs come from a spreadsheet
 * built in memory, with the search text in column 0 and the replacement in column 1, and are then
 * run over a string in table order. The sample localizer is needed because a key left in a text is
 * resolved through it.
 */
#include "Localization/TextReplace.h"

#include <gtest/gtest.h>

#include "LocTestSupport.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "txml/Spreadsheet/SpreadsheetErrors.h"

namespace {

using LocTest::CellXml;
using LocTest::MessageOf;
using LocTest::RowXml;
using Localization::TextReplace;

std::string PairRow(const std::string& search, const std::string& replacement) {
    return RowXml({CellXml(search), CellXml(replacement)});
}

class Replacements : public testing::Test {
protected:
    void Load(TextReplace& replace, const std::vector<std::string>& rows) {
        const std::string xml = LocTest::WorkbookXml("Styles", rows);
        // The stream gets only a pointer and a size, so xml is a named string that lives until
        // LoadTable is done.
        StdLib::MemoryStreamIn stream(static_cast<int>(xml.size()), xml.data());
        replace.LoadTable(stream, 0, 1);
    }
    // ReplaceAll edits its argument in place, so the text is taken by value and returned.
    std::string Apply(TextReplace& replace, std::string text) {
        replace.ReplaceAll(text);
        return text;
    }

    LocTest::Boxes boxes;
    LocTest::SampleLocalizer sample;
};

TEST_F(Replacements, EveryOccurrenceInTableOrder) {
    TextReplace replace(sample.localizer.get(), true);
    Load(replace, {PairRow("[b]", "&lt;b&gt;"), PairRow("[/b]", "&lt;/b&gt;"), PairRow("abc", "x"),
                   PairRow("only search", "")});
    ASSERT_EQ(3, replace.GetCount());  // a row without its replacement is no pair
    EXPECT_EQ("a<b>c<b>", Apply(replace, "a[b]c[b]"));
    EXPECT_EQ("<b>x</b>", Apply(replace, "[b]x[/b]"));
    // A shorter replacement does not make the search skip what follows it.
    EXPECT_EQ("xx-x", Apply(replace, "abcabc-abc"));
    EXPECT_TRUE(boxes.assertions.empty());

    replace.SetEnabled(false);
    EXPECT_EQ("a[b]c", Apply(replace, "a[b]c"));
}

TEST_F(Replacements, KeysLeftInATextAreReportedAndResolved) {
    TextReplace replace(sample.localizer.get(), false);
    // No pairs are loaded, so only the treatment of "#" shows: the key raises one assertion and is
    // still replaced by its text.
    EXPECT_EQ("Gold: 250 gold", Apply(replace, "Gold: #gold_amount"));
    ASSERT_EQ(1u, boxes.assertions.size());
    EXPECT_NE(std::string::npos, boxes.assertions[0].find("text.find('#') == StdLib::StdString::npos"));
}

TEST_F(Replacements, APairThatWouldReplaceForeverIsRefused) {
    TextReplace replace(sample.localizer.get(), true);
    const std::string message = MessageOf<XMLNotes::EIvalidData>([&] { Load(replace, {PairRow("a", "aa")}); });
    // The file name is empty because the table comes from a stream. The count below shows that the
    // refused pair was not kept.
    EXPECT_EQ("file \"\", sheet \"Styles\" row #1: the replacement \"aa\" holds its own search text \"a\"", message);
    EXPECT_EQ(0, replace.GetCount());
    // Holding the search text only inside its own length is harmless.
    Load(replace, {PairRow("ab", "xab")});
    EXPECT_EQ(0, replace.GetCount() - 1);
}

TEST_F(Replacements, CapacityAndMissingFile) {
    TextReplace replace(sample.localizer.get(), true);
    std::vector<std::string> rows;
    // One row more than the 150 pairs that fit; the overflow reports the count it would have
    // reached.
    for (int i = 0; i < 151; ++i) rows.push_back(PairRow("s" + std::to_string(i), "r"));
    EXPECT_EQ("StackArray<150>: overflow 151", MessageOf<LocTest::FatalBox>([&] { Load(replace, rows); }));
    EXPECT_EQ("Cannot open stream '/nonexistent/style.xml'",
              MessageOf<std::runtime_error>([&] { replace.Load("/nonexistent/style.xml", 0, 1); }));
}

}  // namespace
