#include "txml/Spreadsheet/Workbook.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <string>

#include "StdLibrary/IO/MemoryStreamIn.h"
#include "txml/Spreadsheet/SpreadsheetText.h"

namespace {

using XMLNotes::Cell;
using XMLNotes::Workbook;

std::string SampleFile(const std::string& relative) {
    const char* root = std::getenv("TARVANE_SAMPLE_DATA");
    return std::string(root ? root : "data/sample") + "/" + relative;
}

// A memory stream that answers with a file name, as the resource streams do.
class NamedStream : public StdLib::MemoryStreamIn {
public:
    NamedStream(const std::string& text, std::string name)
        : StdLib::MemoryStreamIn(static_cast<int>(text.size()), text.data()), name(std::move(name)) {}
    const std::string& GetName() const override { return name; }

private:
    std::string name;
};

std::string Book(const std::string& worksheets) {
    return "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
           "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">" +
           worksheets + "</Workbook>";
}

std::string Sheet(const std::string& name, const std::string& rows) {
    return "<Worksheet ss:Name=\"" + name + "\"><Table>" + rows + "</Table></Worksheet>";
}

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

    const XMLNotes::Sheet& sheet = book.FindSheet("Interface")->second;
    ASSERT_EQ(9u, sheet.rows.size());
    EXPECT_EQ("Key", Text(sheet.rows[0][0]));
    EXPECT_EQ("#uiOk", Text(sheet.rows[1][0]));
    EXPECT_EQ(nullptr, sheet.rows[1][1].content);  // an empty cell holds its place

    // ss:Index on a cell: the value lands in column C after one placeholder; trailing blanks go.
    const XMLNotes::Row& error = sheet.rows[2];
    ASSERT_EQ(5u, error.size());
    EXPECT_EQ(nullptr, error[1].content);
    EXPECT_EQ("Error", Text(error[2]));

    // ss:Index on a row: two empty rows before it.
    EXPECT_TRUE(sheet.rows[4].empty());
    EXPECT_TRUE(sheet.rows[5].empty());
    EXPECT_EQ("#uiBoldHint", Text(sheet.rows[6][0]));

    // Formatted runs: the first run's element is the content, the runs read joined by a blank.
    const Cell& fancy = sheet.rows[7][2];
    ASSERT_NE(nullptr, fancy.content);
    EXPECT_EQ(TiXmlNode::TINYXML_ELEMENT, fancy.content->Type());
    EXPECT_EQ("Bold Text", Text(fancy));
    EXPECT_EQ("Добро пожаловать", Text(sheet.rows[8][2]));

    // Only s21 has an interior colour; the row's style passes to its cells.
    ASSERT_EQ(1u, book.GetStyles().size());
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
    EXPECT_EQ(1u, book.GetSheets().size());
    EXPECT_EQ("first", Text(book.FindSheet("B")->second.rows[0][0]));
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
    const Case cases[] = {
        {"<Workbook><Worksheet>", "Cannot load xml data from file \"bad.xml\"; please check it out."},
        {"<?xml version=\"1.0\"?><Other/>", "Can't find workbook in file \"bad.xml\"."},
        {Book("<Styles/>"), "File \"bad.xml\" is empty."},
    };
    for (const Case& c : cases) {
        Workbook book;
        try {
            LoadText(book, c.text, "bad.xml");
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(c.message, e.what());
        }
        EXPECT_TRUE(book.GetSheets().empty());
    }
    EXPECT_THROW(Workbook("/nonexistent/book.xml", false), std::runtime_error);
}

TEST(Workbook, CellValues) {
    Workbook book;
    LoadText(book, Book(Sheet("S", "<Row><Cell><Data>7-3</Data></Cell><Cell><Data>4</Data></Cell>"
                                   "<Cell><Data>none</Data></Cell><Cell><Data>12</Data></Cell>"
                                   "<Cell><Data>2.5</Data></Cell><Cell><Data>yes</Data></Cell><Cell/></Row>")));
    const XMLNotes::Row& row = book.FindSheet("S")->second.rows[0];
    std::pair<int, int> range;
    ASSERT_TRUE(row[0].GetRange(range));
    EXPECT_EQ(std::make_pair(3, 7), range);
    ASSERT_TRUE(row[1].GetRange(range));
    EXPECT_EQ(std::make_pair(4, 4), range);
    EXPECT_FALSE(row[2].GetRange(range));
    EXPECT_EQ(12, row[3].GetInt(-1));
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
    EXPECT_EQ(2, sheet.RequireCells(2, 2));
    try {
        sheet.RequireCells(2, 4);
        FAIL() << "no exception";
    } catch (const XMLNotes::EIvalidData& e) {
        EXPECT_STREQ("file \"prices.xml\", sheet \"Prices\" row #3: expected at least 4 cells, but found 2", e.what());
    }
    try {
        sheet.ThrowSheetError("%d columns", 3);
    } catch (const XMLNotes::EIvalidData& e) {
        EXPECT_STREQ("file \"prices.xml\", sheet \"Prices\": 3 columns", e.what());
    }
}

TEST(SpreadsheetText, ColoursAndDigits) {
    EXPECT_EQ(0xFFFF8000u, XMLNotes::ParseColor("#FF8000"));
    EXPECT_EQ(0xFF00A0FFu, XMLNotes::ParseColor("#00A0FF"));
    EXPECT_EQ(0xFF00A0FFu, XMLNotes::ParseColor("#00a0ff"));  // lower case reads like upper case
    EXPECT_EQ(15, XMLNotes::HexDigit('F'));
    EXPECT_EQ(9, XMLNotes::HexDigit('9'));
}

}  // namespace
