/*
 * Loads spreadsheet XML and checks the sheets, rows, cells and styles it becomes. The
 * WorkbookSample tests read sample files from disk, while the Workbook tests load text through
 * LoadText, often put together with Sheet and Book, and then reach the result through FindSheet.
 * Positions count from one in the XML (ss:Index) and from zero in the loaded rows, so the expected
 * numbers differ by one. Sheets and cells are held by reference, so the book has to outlive them
 * in each test. The last test covers the colour and hex digit parsers alone.
 */
#include "txml/Spreadsheet/Workbook.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <string>

#include "support/NamedMemoryStream.h"
#include "txml/Spreadsheet/SpreadsheetText.h"

namespace {

using XMLNotes::Cell;
using XMLNotes::Workbook;

// Without TARVANE_SAMPLE_DATA the path is relative, so the sample tests then depend on the working
// directory they are run from.
std::string SampleFile(const std::string& relative) {
    const char* root = std::getenv("TARVANE_SAMPLE_DATA");
    return std::string(root ? root : "data/sample") + "/" + relative;
}

using NamedStream = TestSupport::NamedMemoryStream;

// Binds the spreadsheet namespace twice, as the default and as ss, so that tests can write plain
// element names and ss: attributes. The argument is pasted in unescaped and may hold other
// children of the root too, such as Styles.
std::string Book(const std::string& worksheets) {
    return "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
           "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">" +
           worksheets + "</Workbook>";
}

// Name and rows are pasted in as they are, so they must already be well-formed XML. Since this
// function takes the name Sheet here, the tests write the loaded type as XMLNotes::Sheet.
std::string Sheet(const std::string& name, const std::string& rows) {
    return "<Worksheet ss:Name=\"" + name + "\"><Table>" + rows + "</Table></Worksheet>";
}

// The stream is gone when this returns, yet the tests read cells afterwards, so the book must keep
// whatever it needs. The stream's name is what error messages quote as the file; the true asks for
// the styles as well.
void LoadText(Workbook& book, const std::string& text, const std::string& name = "book.xml") {
    NamedStream stream(text, name);
    book.LoadFromStream(stream, true);
}

std::string Text(const Cell& cell) { return cell.GetString(); }

TEST(WorkbookSample, ReadsSheetsRowsCellsAndStyles) {
    Workbook book(SampleFile("resource.src/localization/Interface.loctable.xml"), true);

    std::vector<std::string> names;
    for (const auto& [name, sheet] : book.GetSheets()) names.push_back(name);
    EXPECT_EQ((std::vector<std::string>{"Interface", "Notes"}), names);  // ascending, not file order

    // FindSheet throws for an unknown name, so its result can be dereferenced without a comparison
    // with end().
    const XMLNotes::Sheet& sheet = book.FindSheet("Interface")->second;
    ASSERT_EQ(263u, sheet.rows.size());
    EXPECT_EQ("Key", Text(sheet.rows[0][0]));
    EXPECT_EQ("#uiOk", Text(sheet.rows[1][0]));
    EXPECT_EQ(nullptr, sheet.rows[1][1].content);  // an empty cell holds its place

    // ss:Index on a cell: the value lands in column C after one placeholder; trailing blanks go.
    const XMLNotes::Row& error = sheet.rows[2];
    // Asserted rather than expected, because the indexing below would read past the end of a
    // shorter row.
    ASSERT_EQ(5u, error.size());
    EXPECT_EQ(nullptr, error[1].content);
    EXPECT_EQ("Error", Text(error[2]));

    // ss:Index on a row: two empty rows before it.
    EXPECT_TRUE(sheet.rows[4].empty());
    // The padding keeps positions true to the form: a row's ss:Index minus one is its index in
    // rows.
    EXPECT_TRUE(sheet.rows[5].empty());
    EXPECT_EQ("#uiBoldHint", Text(sheet.rows[6][0]));

    // Formatted runs: the first run's element is the content, the runs read joined by a blank.
    const Cell& fancy = sheet.rows[7][2];
    // Must hold before Type() is called, since content is null for an empty cell.
    ASSERT_NE(nullptr, fancy.content);
    EXPECT_EQ(TiXmlNode::TINYXML_ELEMENT, fancy.content->Type());
    EXPECT_EQ("Bold Text", Text(fancy));
    EXPECT_EQ("Добро пожаловать", Text(sheet.rows[8][2]));

    // Only s21 has an interior colour; the row's style passes to its cells.
    ASSERT_EQ(1u, book.GetStyles().size());
    // The id is the number in the style's name, s21 giving 21, and the colour carries FF as its
    // top byte above the six hex digits.
    EXPECT_EQ(21, book.GetStyles()[0].id);
    EXPECT_EQ(0xFFFF8000u, book.GetStyles()[0].color);
    ASSERT_NE(nullptr, sheet.rows[1][0].style);
    EXPECT_EQ(21, sheet.rows[1][0].style->id);
    EXPECT_EQ(nullptr, sheet.rows[2][3].style);  // s22 has no interior: not a recorded style
}

TEST(WorkbookSample, MergeDownMarksTheCellsBelow) {
    Workbook book(SampleFile("resource.src/localization/Units.loctable.xml"), false);
    const XMLNotes::Sheet& sheet = book.FindSheet("Units")->second;
    const XMLNotes::Row& card = sheet.rows[3];
    EXPECT_EQ("#hero_roland", Text(card[0]));
    // MergeDown counts the rows below the cell: 2 on row 3 reaches rows 4 and 5. Their first place
    // stays taken, so their own texts are found at index 1 and not at 0.
    EXPECT_EQ(2, card[0].mergeDown);
    EXPECT_EQ(0, card[1].mergeDown);
    EXPECT_EQ(nullptr, sheet.rows[4][0].content);
    EXPECT_EQ("about", Text(sheet.rows[4][1]));
    EXPECT_EQ("desc", Text(sheet.rows[5][1]));
    EXPECT_TRUE(book.GetStyles().empty());  // styles not read
}

TEST(Workbook, CellIndexPadsWithPlaceholders) {
    Workbook book;
    LoadText(book, Book(Sheet("S", "<Row><Cell><Data>a</Data></Cell><Cell ss:Index=\"5\"><Data>e</Data></Cell></Row>"
                                   "<Row><Cell ss:Index=\"3\"/></Row>"
                                   "<Row><Cell/><Cell><Data>b</Data></Cell></Row>")));
    const XMLNotes::Sheet& sheet = book.FindSheet("S")->second;
    ASSERT_EQ(5u, sheet.rows[0].size());
    // The first cell takes index 0 and ss:Index 5 takes index 4, which leaves 1 to 3 as padding.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(nullptr, sheet.rows[0][i].content) << i;
    EXPECT_EQ("e", Text(sheet.rows[0][4]));
    EXPECT_EQ(3u, sheet.rows[1].size());  // an empty cell with an index fills up to it
    ASSERT_EQ(2u, sheet.rows[2].size());  // an empty cell without one takes one place
    EXPECT_EQ("b", Text(sheet.rows[2][1]));
}

TEST(Workbook, FirstRowWithIndexLandsAfterEmptyRows) {
    Workbook book;
    LoadText(book, Book(Sheet("S", "<Row ss:Index=\"10\"><Cell><Data>x</Data></Cell></Row>")));
    const XMLNotes::Sheet& sheet = book.FindSheet("S")->second;
    ASSERT_EQ(10u, sheet.rows.size());
    EXPECT_EQ("x", Text(sheet.rows[9][0]));
    EXPECT_EQ("x", Text(sheet.rows[9][0]));
    // GetCellNode counts row and column from zero. Past the end of a row or of the sheet it
    // returns null, whereas a missing sheet makes it throw, as the next test checks.
    EXPECT_EQ(nullptr, book.GetCellNode("S", 9, 1));
    EXPECT_EQ(nullptr, book.GetCellNode("S", 10, 0));
    EXPECT_NE(nullptr, book.GetCellNode("S", 9, 0));
}

TEST(Workbook, SheetsByNameFirstOneWinsAndRowlessOnesAreMissing) {
    Workbook book;
    LoadText(book, Book(Sheet("B", "<Row><Cell><Data>first</Data></Cell></Row>") +
                        Sheet("B", "<Row><Cell><Data>second</Data></Cell></Row>") + Sheet("A", "") +
                        "<Worksheet ss:Name=\"C\"/>"),
             "dup.xml");
    // Four worksheets leave one sheet: the second B is dropped, A has a table without rows, and C
    // has no table at all.
    EXPECT_EQ(1u, book.GetSheets().size());
    EXPECT_EQ("first", Text(book.FindSheet("B")->second.rows[0][0]));
    // The two lookups differ in how they report a missing sheet: LookupSheet returns end(), while
    // FindSheet throws ENotFound with the sheet and file in its message.
    EXPECT_EQ(book.end(), book.LookupSheet("A"));
    try {
        book.FindSheet("A");
        FAIL() << "no exception";
    } catch (const XMLNotes::ENotFound& e) {
        EXPECT_STREQ("Cannot find sheet \"A\" in \"dup.xml\"!", e.what());
    }
    EXPECT_THROW(book.GetCellNode("C", 0, 0), XMLNotes::ENotFound);
}

TEST(Workbook, LoadErrorsNameTheFile) {
    struct Case {
        std::string text;
        std::string message;
    };
    // What TinyXML cannot read, or must not be given, is named after the message.
    const std::string cannotLoad = "Cannot load xml data from file \"bad.xml\"; please check it out. ";
    // Each "<a>" is three characters long, so 256 of them fill columns 1 to 768 and the first
    // element too deep starts at column 769, the place the message names.
    std::string deep;
    for (int i = 0; i < 50000; ++i) deep += "<a>";
    // The first three cases fail while the XML is read, the last two once it is parsed: one has a
    // root that is not a workbook, the other a workbook without worksheets. The second text is
    // given the length 4 so that it ends on a lone UTF-8 lead byte.
    const Case cases[] = {
        {"<Workbook><Worksheet>", cannotLoad + "Error reading Element value."},
        {std::string("<a>\xF0", 4), cannotLoad + "Error reading Element value."},
        {deep, cannotLoad + "Line 1, column 769: elements nested deeper than 256."},
        {"<?xml version=\"1.0\"?><Other/>", "Can't find workbook in file \"bad.xml\"."},
        {Book("<Styles/>"), "File \"bad.xml\" is empty."},
    };
    for (const Case& c : cases) {
        Workbook book;
        try {
            LoadText(book, c.text, "bad.xml");
            // ADD_FAILURE records the failure and carries on, so the remaining cases still run;
            // FAIL would leave the test here.
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(c.message, e.what());
        }
        EXPECT_TRUE(book.GetSheets().empty());
    }
    // The constructor that takes a path loads at once, so a file that cannot be opened throws from
    // there.
    EXPECT_THROW(Workbook("/nonexistent/book.xml", false), std::runtime_error);
}

// Row and cell positions and merges past the form's limits (65,536 rows, 256 columns) would pad
// the sheet with millions of placeholders from a file of a few hundred bytes.
TEST(Workbook, PositionsPastTheFormsLimitsAreRefused) {
    const std::string data = "<Data>x</Data>";
    // The values sit on both sides of what a 32-bit int can hold: 2147483647 is the largest one,
    // and 2147483648 or the long run of nines must be refused rather than wrap to a small or
    // negative position. 65537 and 257 are the first positions past the limits. The message counts
    // rows from one and quotes an overlong number cut short.
    const std::pair<std::string, std::string> cases[] = {
        {"<Row ss:Index=\"2147483648\"/>", "row #1: ss:Index 2147483648 lies past the last row (65536)"},
        {"<Row/><Row ss:Index=\"2147483647\"/>", "row #2: ss:Index 2147483647 lies past the last row (65536)"},
        {"<Row ss:Index=\"20000000\"/>", "row #1: ss:Index 20000000 lies past the last row (65536)"},
        {"<Row ss:Index=\"65537\"/>", "row #1: ss:Index 65537 lies past the last row (65536)"},
        {"<Row ss:Index=\"99999999999999999999999999999999999999\"/>",
         "row #1: ss:Index 99999999999999999999999999999999... lies past the last row (65536)"},
        {"<Row><Cell ss:Index=\"2147483648\">" + data + "</Cell></Row>",
         "row #1: cell ss:Index 2147483648 lies past the last column (256)"},
        {"<Row/><Row><Cell ss:Index=\"2147483647\"/></Row>",
         "row #2: cell ss:Index 2147483647 lies past the last column (256)"},
        {"<Row><Cell ss:Index=\"257\"/></Row>", "row #1: cell ss:Index 257 lies past the last column (256)"},
        {"<Row><Cell ss:MergeDown=\"2147483647\">" + data + "</Cell></Row>",
         "row #1: ss:MergeDown 2147483647 runs past the last row (65536)"},
        {"<Row><Cell ss:MergeDown=\"65536\"/></Row>", "row #1: ss:MergeDown 65536 runs past the last row (65536)"},
    };
    for (const auto& [rows, message] : cases) {
        Workbook book;
        // The style and the sheet "Good" come before the bad sheet, so they have been read when
        // the error is raised. Without them the checks for emptiness below would prove nothing.
        const std::string text =
            Book("<Styles><Style ss:ID=\"s1\"><Interior ss:Color=\"#FF0000\"/></Style></Styles>" +
                 Sheet("Good", "<Row><Cell><Data>g</Data></Cell></Row>") + Sheet("S", rows));
        try {
            LoadText(book, text, "big.xml");
            ADD_FAILURE() << "no exception for " << rows;
        } catch (const XMLNotes::EIvalidData& e) {
            EXPECT_EQ("file \"big.xml\", sheet \"S\" " + message, e.what());
        }
        // A refused file leaves nothing behind, not even the sheets and styles read before.
        EXPECT_TRUE(book.GetSheets().empty());
        EXPECT_TRUE(book.GetStyles().empty());
    }
}

TEST(Workbook, PositionsUpToTheLimitsAndBelowOneLoad) {
    Workbook book;
    // The limits apply to the written numbers, not to the sums: a cell may follow column 256, a
    // row may follow row 65536, and a MergeDown of 65535 is accepted even on the last row.
    LoadText(book, Book(Sheet("S", "<Row ss:Index=\"65536\"><Cell ss:Index=\"256\"><Data>last</Data></Cell>"
                                   "<Cell ss:MergeDown=\"65535\"><Data>x</Data></Cell></Row>"
                                   "<Row ss:Index=\"-2147483648\"><Cell ss:Index=\"-2147483648\"><Data>a</Data></Cell>"
                                   "<Cell ss:Index=\"0\"/><Cell ss:Index=\"-5\"><Data>b</Data></Cell></Row>")));
    const XMLNotes::Sheet& sheet = book.FindSheet("S")->second;
    // 65,535 rows of padding, the row at 65536, and one more whose negative index is ignored.
    ASSERT_EQ(65537u, sheet.rows.size());
    // The cell at ss:Index 256 lands at index 255, and the one after it makes 257.
    ASSERT_EQ(257u, sheet.rows[65535].size());
    EXPECT_EQ("last", Text(sheet.rows[65535][255]));
    EXPECT_EQ(65535, sheet.rows[65535][256].mergeDown);
    // Indexes below one add nothing: the cells follow one another.
    ASSERT_EQ(3u, sheet.rows[65536].size());
    EXPECT_EQ("a", Text(sheet.rows[65536][0]));
    EXPECT_EQ("b", Text(sheet.rows[65536][2]));
}

// LibreOffice saves "Excel 2003 XML" with its sheets as <ss:Worksheet>; any prefix bound to the
// spreadsheet namespace names its elements and attributes, wherever it is declared.
TEST(Workbook, ElementsAndAttributesOfTheNamespaceWhateverTheirPrefix) {
    Workbook book;
    LoadText(book,
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
             "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\">"
             "<ss:Styles><ss:Style ss:ID=\"s3\"><ss:Interior ss:Color=\"#00FF00\"/></ss:Style></ss:Styles>"
             "<ss:Worksheet ss:Name=\"Prefixed\"><ss:Table><ss:Column ss:Width=\"64\"/>"
             "<ss:Row ss:StyleID=\"s3\"><ss:Cell><ss:Data ss:Type=\"String\">a</ss:Data></ss:Cell>"
             "<ss:Cell ss:Index=\"3\"><ss:Data ss:Type=\"String\">c</ss:Data></ss:Cell></ss:Row>"
             "<ss:Row ss:Index=\"3\"><ss:Cell ss:MergeDown=\"1\"><Data>d</Data></ss:Cell></ss:Row>"
             "</ss:Table><x:WorksheetOptions/></ss:Worksheet>"
             "<t:Worksheet xmlns:t=\"urn:schemas-microsoft-com:office:spreadsheet\" t:Name=\"Bound here\">"
             "<t:Table><t:Row t:Index=\"2\"><t:Cell t:Index=\"2\"><t:Data>в</t:Data></t:Cell></t:Row></t:Table>"
             "</t:Worksheet>"
             "<x:Worksheet ss:Name=\"Excel namespace\"><Table><Row><Cell><Data>no</Data></Cell></Row></Table></x:Worksheet>"
             "</Workbook>");
    // The map yields its names in ascending order, so the expected list is sorted and does not
    // follow the file.
    std::vector<std::string> names;
    for (const auto& [name, sheet] : book.GetSheets()) names.push_back(name);
    // The x: sheet follows a worksheet, so it is read as one; its own prefix names another namespace.
    EXPECT_EQ((std::vector<std::string>{"Bound here", "Excel namespace", "Prefixed"}), names);

    const XMLNotes::Sheet& prefixed = book.FindSheet("Prefixed")->second;
    // The second row element has ss:Index 3, so one empty row is put in between and "d" lands in
    // rows[2].
    ASSERT_EQ(3u, prefixed.rows.size());
    ASSERT_EQ(3u, prefixed.rows[0].size());
    EXPECT_EQ("a", Text(prefixed.rows[0][0]));
    EXPECT_EQ(nullptr, prefixed.rows[0][1].content);
    EXPECT_EQ("c", Text(prefixed.rows[0][2]));
    EXPECT_TRUE(prefixed.rows[1].empty());
    EXPECT_EQ("d", Text(prefixed.rows[2][0]));
    EXPECT_EQ(1, prefixed.rows[2][0].mergeDown);
    ASSERT_EQ(1u, book.GetStyles().size());
    EXPECT_EQ(0xFF00FF00u, book.GetStyles()[0].color);
    // The style is set on the row only; it reaches the cell that comes after a placeholder too.
    EXPECT_EQ(3, prefixed.rows[0][2].style->id);

    const XMLNotes::Sheet& bound = book.FindSheet("Bound here")->second;
    // The prefix t is declared on the worksheet itself, and t:Index still pads both ways: row 2
    // and column 2 become rows[1][1].
    ASSERT_EQ(2u, bound.rows.size());
    ASSERT_EQ(2u, bound.rows[1].size());
    EXPECT_EQ("в", Text(bound.rows[1][1]));
}

TEST(Workbook, PrefixesOfOtherNamespacesAreNotTheSpreadsheets) {
    Workbook book;
    // The only worksheet has a prefix bound to another namespace and none of the right kind
    // precedes it, so the workbook counts as having no sheets.
    EXPECT_THROW(LoadText(book, "<Workbook xmlns:x=\"urn:schemas-microsoft-com:office:excel\">"
                                "<x:Worksheet ss:Name=\"S\"><Table><Row/></Table></x:Worksheet></Workbook>"),
                 std::runtime_error);
    // The same book is loaded again after the failed load. Here ss is used without a declaration,
    // and the sheet's name is still found.
    LoadText(book, "<Workbook xmlns:x=\"urn:schemas-microsoft-com:office:excel\">"
                   "<Worksheet ss:Name=\"S\"><Table><x:Row/><Row><x:Cell/><Cell x:Index=\"5\"><Data>a</Data></Cell>"
                   "</Row></Table></Worksheet></Workbook>");
    const XMLNotes::Sheet& sheet = book.FindSheet("S")->second;
    ASSERT_EQ(1u, sheet.rows.size());  // rows start at the first Row
    ASSERT_EQ(1u, sheet.rows[0].size());  // x:Index is not the cell's index
    EXPECT_EQ("a", Text(sheet.rows[0][0]));
}

TEST(Workbook, CellValues) {
    Workbook book;
    LoadText(book, Book(Sheet("S", "<Row><Cell><Data>7-3</Data></Cell><Cell><Data>4</Data></Cell>"
                                   "<Cell><Data>none</Data></Cell><Cell><Data>12</Data></Cell>"
                                   "<Cell><Data>2.5</Data></Cell><Cell><Data>yes</Data></Cell><Cell/></Row>")));
    const XMLNotes::Row& row = book.FindSheet("S")->second.rows[0];
    std::pair<int, int> range;
    ASSERT_TRUE(row[0].GetRange(range));
    // The bounds come out in ascending order, so "7-3" gives 3 and 7; a single number is both
    // bounds, so "4" gives 4 and 4.
    EXPECT_EQ(std::make_pair(3, 7), range);
    ASSERT_TRUE(row[1].GetRange(range));
    EXPECT_EQ(std::make_pair(4, 4), range);
    EXPECT_FALSE(row[2].GetRange(range));
    EXPECT_EQ(12, row[3].GetInt(-1));
    // Text that is not a number yields the caller's default.
    EXPECT_EQ(-1, row[2].GetInt(-1));
    EXPECT_FLOAT_EQ(2.5f, row[4].GetFloat(0.0f));
    EXPECT_TRUE(row[5].GetBool());
    EXPECT_FALSE(row[2].GetBool());
    EXPECT_EQ("", row[6].GetString());
}

TEST(Workbook, SheetErrorsCarryFileSheetAndRow) {
    Workbook book;
    LoadText(book, Book(Sheet("Prices", "<Row/><Row/><Row><Cell><Data>a</Data></Cell><Cell/></Row>")), "prices.xml");
    const XMLNotes::Sheet& sheet = book.FindSheet("Prices")->second;
    // An empty trailing cell counts towards the minimum: the row has one text and one empty cell,
    // which makes two.
    EXPECT_EQ(2, sheet.RequireCells(2, 2));
    try {
        sheet.RequireCells(2, 4);
        FAIL() << "no exception";
    } catch (const XMLNotes::EIvalidData& e) {
        // The row is passed as index 2 and reported as #3, the way a person counts rows. The sheet
        // knows its own file name, so no book is needed to raise the error.
        EXPECT_STREQ("file \"prices.xml\", sheet \"Prices\" row #3: expected at least 4 cells, but found 2", e.what());
    }
    try {
        // Takes a printf-style format; without a row argument the message names the file and sheet
        // only.
        sheet.ThrowSheetError("%d columns", 3);
    } catch (const XMLNotes::EIvalidData& e) {
        EXPECT_STREQ("file \"prices.xml\", sheet \"Prices\": 3 columns", e.what());
    }
}

TEST(SpreadsheetText, ColoursAndDigits) {
    // The six digits keep their order and FF is added as the top byte.
    EXPECT_EQ(0xFFFF8000u, XMLNotes::ParseColor("#FF8000"));
    EXPECT_EQ(0xFF00A0FFu, XMLNotes::ParseColor("#00A0FF"));
    EXPECT_EQ(0xFF00A0FFu, XMLNotes::ParseColor("#00a0ff"));  // lower case reads like upper case
    EXPECT_EQ(15, XMLNotes::HexDigit('F'));
    EXPECT_EQ(9, XMLNotes::HexDigit('9'));
}

}  // namespace
