/*
 * Loads an XML spreadsheet and turns its tree into sheets, rows and cells that point back into
 * that tree. Both load methods empty the workbook, replace the document and hand over to Parse,
 * which reads the styles first and then has ReadRows and ReadCells fill one sheet at a time. Cells
 * hold raw pointers into the document and the style list, so neither may change while sheets
 * exist. The lookups at the end only read the finished maps and vectors, and their iterators and
 * pointers end with the next load.
 */
#include "txml/Spreadsheet/Workbook.h"

#include <tinyxml.h>

#include <cctype>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/StringParse.h"
#include "txml/GuardedTinyXml.h"
#include "txml/Spreadsheet/SpreadsheetNames.h"
#include "txml/Spreadsheet/SpreadsheetText.h"

namespace XMLNotes {
namespace {

[[noreturn]] void ThrowCannotLoad(const std::string& name, const std::string& reason) {
    throw std::runtime_error("Cannot load xml data from file \"" + name + "\"; please check it out. " + reason);
}

// The number of "s<number>"; -1 when the text is not of that form or the number is negative.
int StyleNumber(const char* id) {
    // "s21" gives 21, while "Default" gives -1 because it does not start with a lower-case s.
    // Callers treat -1 as no usable style.
    if (id == nullptr || id[0] != 's') return -1;
    int number = 0;
    if (!StdLib::ParseInt(id + 1, static_cast<int>(std::strlen(id + 1)), number) || number < 0) return -1;
    return number;
}

// The number at the start of the text as atoi reads it (leading blanks, a sign, digits), held to
// the range of int instead of overflowing.
int LeadingInt(const char* text) {
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    // Only one sign is taken, and reading stops at the first character that is not a digit: "12px"
    // gives 12, and "px" gives 0.
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    // Digits stop being added once the value exceeds INT_MAX, so it stays far inside long long.
    // For "99999999999" it grows to 9999999999, the eleventh digit is ignored, and the result is
    // held to 2147483647, which the limit checks then refuse instead of seeing a wrapped number.
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        if (value <= INT_MAX) value = value * 10 + (*text - '0');
    if (negative) value = -value;
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The value of a non-empty attribute of the namespace as a number; 0 when absent or empty.
int IntAttribute(const TiXmlElement& element, const char* localName) {
    const char* text = SpreadsheetAttribute(element, localName);
    return text != nullptr && *text ? LeadingInt(text) : 0;
}

// An attribute's text for a message, cut where it grows long.
std::string Shown(const TiXmlElement& element, const char* localName) {
    const char* text = SpreadsheetAttribute(element, localName);
    std::string shown = text != nullptr ? text : "";
    if (shown.size() > 32) shown = shown.substr(0, 32) + "...";
    return shown;
}

}  // namespace

// The constructors and the destructor are defined here because the header only declares
// TiXmlDocument, and unique_ptr needs the complete type to delete it.
Workbook::Workbook() = default;

Workbook::Workbook(const std::string& name, bool readStyles) { LoadFromFile(name, readStyles); }

Workbook::~Workbook() = default;

// Sheets and styles go before the document is replaced, so a failed load leaves no cells pointing
// into the destroyed tree.
void Workbook::LoadFromFile(const std::string& name, bool readStyles) {
    sheets.clear();
    styles.clear();
    document = std::make_unique<TiXmlDocument>();
    std::string error;
    if (!TXML::LoadTinyXmlFile(FileUtils::ToHostPath(name), *document, error)) ThrowCannotLoad(name, error);
    Parse(name, readStyles);
}

void Workbook::LoadFromStream(StdLib::IStreamIn& stream, bool readStyles) {
    sheets.clear();
    styles.clear();
    document = std::make_unique<TiXmlDocument>();
    std::string error;
    if (!TXML::ParseTinyXmlStream(stream, *document, error)) ThrowCannotLoad(stream.GetName(), error);
    Parse(stream.GetName(), readStyles);
}

// Works on the document already held and may be called again on it. Without a document, or without
// a Workbook element in it, it throws with sheets and styles already empty.
void Workbook::Parse(const std::string& name, bool readStyles) {
    fileName = name;
    styles.clear();
    sheets.clear();
    const TiXmlElement* workbook = document ? FirstSpreadsheetChild(*document, "Workbook") : nullptr;
    if (workbook == nullptr) throw std::runtime_error("Can't find workbook in file \"" + name + "\".");

    // Built aside, so that a refused file leaves the workbook empty.
    std::vector<Style> readStyleList;
    if (readStyles) {
        const TiXmlElement* list = FirstSpreadsheetChild(*workbook, "Styles");
        for (const TiXmlElement* style = list ? FirstSpreadsheetChild(*list, "Style") : nullptr; style != nullptr;
             style = NextSpreadsheetSibling(*style, "Style")) {
            const int id = StyleNumber(SpreadsheetAttribute(*style, "ID"));
            const TiXmlElement* interior = FirstSpreadsheetChild(*style, "Interior");
            const char* color = interior ? SpreadsheetAttribute(*interior, "Color") : nullptr;
            // A style without a numbered ID or without an interior colour written with '#' is left
            // out, so a cell naming it falls back to the inherited style.
            if (id >= 0 && color != nullptr && color[0] == '#') readStyleList.push_back(Style{id, ParseColor(color)});
        }
    }
    // Cells point at the styles: they are placed before the sheets are read.
    styles = std::move(readStyleList);

    const TiXmlElement* first = FirstSpreadsheetChild(*workbook, "Worksheet");
    if (first == nullptr) {
        styles.clear();
        throw std::runtime_error("File \"" + name + "\" is empty.");
    }
    Sheets readSheets;
    try {
        // The siblings after the first worksheet are not tested by name: an element without a
        // Table that holds a Row is passed over, so a worksheet with no rows does not appear among
        // the sheets.
        for (const TiXmlNode* node = first; node != nullptr; node = node->NextSibling()) {
            const TiXmlElement* worksheet = node->ToElement();
            if (worksheet == nullptr) continue;  // comments and stray text between sheets
            const TiXmlElement* table = FirstSpreadsheetChild(*worksheet, "Table");
            const TiXmlElement* firstRow = table ? FirstSpreadsheetChild(*table, "Row") : nullptr;
            if (firstRow == nullptr) continue;
            const char* sheetName = SpreadsheetAttribute(*worksheet, "Name");
            Sheet sheet;
            sheet.fileName = name;
            sheet.name = sheetName ? sheetName : "";
            ReadRows(*firstRow, readStyles, sheet);
            readSheets.emplace(sheet.name, std::move(sheet));  // a later sheet of the same name is dropped
        }
    } catch (...) {
        // The sheets member is still empty here, since results are moved in only after the loop.
        // Clearing the styles as well keeps a refused file from leaving half its content behind.
        styles.clear();
        throw;
    }
    sheets = std::move(readSheets);
}

// Appends to the sheet in document order. A row's position is therefore the number of rows before
// it, unless an index moves it further down.
void Workbook::ReadRows(const TiXmlElement& firstRow, bool readStyles, Sheet& sheet) const {
    for (const TiXmlNode* node = &firstRow; node != nullptr; node = node->NextSibling()) {
        const TiXmlElement* row = node->ToElement();
        if (row == nullptr) continue;
        // The row's style is the fallback for its cells; the row itself has nothing to inherit.
        const Style* rowStyle = readStyles ? FindStyle(*row, nullptr) : nullptr;
        const int index = IntAttribute(*row, "Index");
        if (index > kMaxRows)
            sheet.ThrowRowError(static_cast<int>(sheet.rows.size()), "ss:Index %s lies past the last row (%d)",
                                Shown(*row, "Index").c_str(), kMaxRows);
        // Index 5 after two rows adds two empty ones, so this row becomes the fifth. An index that
        // points back to a row already read adds nothing, and the row is simply appended.
        if (index != 0) PadRows(index, sheet.rows);
        Row cells;
        ReadCells(*row, rowStyle, readStyles, sheet, cells);
        sheet.rows.push_back(std::move(cells));
    }
}

void Workbook::ReadCells(const TiXmlElement& row, const Style* rowStyle, bool readStyles, const Sheet& sheet,
                         Row& cells) const {
    // The row is appended only after its cells are read, so the current count is its 0-based
    // index, as the error messages need it.
    const int rowIndex = static_cast<int>(sheet.rows.size());
    const TiXmlElement* first = FirstSpreadsheetChild(row, "Cell");
    for (const TiXmlNode* node = first; node != nullptr; node = node->NextSibling()) {
        const TiXmlElement* cell = node->ToElement();
        if (cell == nullptr) continue;
        const Style* style = readStyles ? FindStyle(*cell, rowStyle) : nullptr;
        const int mergeDown = IntAttribute(*cell, "MergeDown");
        // A merge of 65535 rows below the cell is the largest accepted: together with the cell's
        // own row that makes 65536.
        if (mergeDown > kMaxRows - 1)
            sheet.ThrowRowError(rowIndex, "ss:MergeDown %s runs past the last row (%d)",
                                Shown(*cell, "MergeDown").c_str(), kMaxRows);
        const char* indexText = SpreadsheetAttribute(*cell, "Index");
        const bool hasIndex = indexText != nullptr && *indexText;
        const int index = hasIndex ? LeadingInt(indexText) : 0;
        if (index > kMaxColumns)
            sheet.ThrowRowError(rowIndex, "cell ss:Index %s lies past the last column (%d)",
                                Shown(*cell, "Index").c_str(), kMaxColumns);
        // The plain name is tried first; the search by namespace follows for files that write the
        // element with a prefix.
        const TiXmlElement* data = cell->FirstChildElement("Data");
        if (data == nullptr) data = FirstSpreadsheetChild(*cell, "Data");
        if (data != nullptr) {
            // The gap before an indexed cell is filled with placeholders that carry this cell's
            // style but no merge, so the merge belongs to the real cell alone.
            if (hasIndex) PadCells(index, cells, style, 0);
            cells.emplace_back(data->FirstChild(), style, mergeDown);
        } else {
            // A cell without data still takes a place, as a placeholder. PadCells fills up to
            // target - 1, so with two cells present the target is 4 and one is added. With index 5
            // the target becomes 6 and three are added, which puts this cell itself at the fifth
            // place.
            int target = static_cast<int>(cells.size()) + 2;
            if (hasIndex && index + 1 > target) target = index + 1;
            PadCells(target, cells, style, 0);
        }
    }
}

// The counterpart of PadCells for rows: the index is 1-based, and the added rows hold no cells, so
// readers must check a row's size before taking a cell from it.
void Workbook::PadRows(int index, std::vector<Row>& rows) {
    if (index <= 1) return;
    while (rows.size() < static_cast<size_t>(index - 1)) rows.emplace_back();
}

Workbook::Sheets::const_iterator Workbook::LookupSheet(const std::string& name) const { return sheets.find(name); }

// Unlike LookupSheet, which returns end() for an unknown name, this throws, so the result can be
// dereferenced at once.
Workbook::Sheets::const_iterator Workbook::FindSheet(const std::string& name) const {
    auto found = sheets.find(name);
    if (found == sheets.end())
        throw ENotFound("Cannot find sheet \"" + name + "\" in \"" + fileName + "\"!");
    return found;
}

// Row and column are 0-based. Null also comes back for a placeholder or an empty data element, so
// it does not tell a missing cell from an empty one.
const TiXmlNode* Workbook::GetCellNode(const std::string& sheetName, int row, int column) const {
    const Sheet& sheet = FindSheet(sheetName)->second;
    if (row < 0 || row >= static_cast<int>(sheet.rows.size())) return nullptr;
    const Row& cells = sheet.rows[static_cast<size_t>(row)];
    if (column < 0 || column >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<size_t>(column)].content;
}

// The result points into the styles vector, which must not grow or be cleared while cells use it.
// If two styles share a number, the first one read wins.
const Style* Workbook::FindStyle(const TiXmlElement& element, const Style* inherited) const {
    const int id = StyleNumber(SpreadsheetAttribute(element, "StyleID"));
    if (id < 0) return inherited;
    for (const Style& style : styles)
        if (style.id == id) return &style;
    return inherited;
}

}  // namespace XMLNotes
