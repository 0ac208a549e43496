#include "txml/Spreadsheet/Workbook.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "StdLibrary/Std/FileUtils.h"
#include "StdLibrary/Std/StringParse.h"
#include "txml/Spreadsheet/SpreadsheetText.h"

namespace XMLNotes {
namespace {

[[noreturn]] void ThrowCannotLoad(const std::string& name) {
    throw std::runtime_error("Cannot load xml data from file \"" + name + "\"; please check it out.");
}

// The number of "s<number>"; -1 when the text is not of that form or the number is negative.
int StyleNumber(const char* id) {
    if (id == nullptr || id[0] != 's') return -1;
    int number = 0;
    if (!StdLib::ParseInt(id + 1, static_cast<int>(std::strlen(id + 1)), number) || number < 0) return -1;
    return number;
}

// atoi of a non-empty attribute; 0 when absent or empty.
int IntAttribute(const TiXmlElement& element, const char* name) {
    const char* text = element.Attribute(name);
    return text != nullptr && *text ? std::atoi(text) : 0;
}

}  // namespace

Workbook::Workbook() = default;

Workbook::Workbook(const std::string& name, bool readStyles) { LoadFromFile(name, readStyles); }

Workbook::~Workbook() = default;

void Workbook::LoadFromFile(const std::string& name, bool readStyles) {
    sheets.clear();
    styles.clear();
    document = std::make_unique<TiXmlDocument>();
    if (!document->LoadFile(FileUtils::ToHostPath(name).c_str(), TIXML_ENCODING_UTF8)) ThrowCannotLoad(name);
    Parse(name, readStyles);
}

void Workbook::LoadFromStream(StdLib::IStreamIn& stream, bool readStyles) {
    sheets.clear();
    styles.clear();
    const int size = stream.GetSize() - stream.GetPos();
    std::vector<char> text(static_cast<size_t>(size > 0 ? size : 0) + 1, '\0');
    for (int done = 0; done < size;) {
        const int got = stream.ReadBuf(text.data() + done, size - done);
        if (got <= 0) ThrowCannotLoad(stream.GetName());
        done += got;
    }
    document = std::make_unique<TiXmlDocument>();
    document->Parse(text.data(), nullptr, TIXML_ENCODING_UTF8);
    if (document->Error()) ThrowCannotLoad(stream.GetName());
    Parse(stream.GetName(), readStyles);
}

void Workbook::Parse(const std::string& name, bool readStyles) {
    fileName = name;
    styles.clear();
    sheets.clear();
    const TiXmlElement* workbook = document ? document->FirstChildElement("Workbook") : nullptr;
    if (workbook == nullptr) throw std::runtime_error("Can't find workbook in file \"" + name + "\".");

    if (readStyles) {
        const TiXmlElement* list = workbook->FirstChildElement("Styles");
        for (const TiXmlElement* style = list ? list->FirstChildElement("Style") : nullptr; style != nullptr;
             style = style->NextSiblingElement("Style")) {
            const int id = StyleNumber(style->Attribute("ss:ID"));
            const TiXmlElement* interior = style->FirstChildElement("Interior");
            const char* color = interior ? interior->Attribute("ss:Color") : nullptr;
            if (id >= 0 && color != nullptr && color[0] == '#') styles.push_back(Style{id, ParseColor(color)});
        }
    }

    const TiXmlElement* first = workbook->FirstChildElement("Worksheet");
    if (first == nullptr) throw std::runtime_error("File \"" + name + "\" is empty.");
    for (const TiXmlNode* node = first; node != nullptr; node = node->NextSibling()) {
        const TiXmlElement* worksheet = node->ToElement();
        if (worksheet == nullptr) continue;  // comments and stray text between sheets
        const TiXmlElement* table = worksheet->FirstChildElement("Table");
        const TiXmlElement* firstRow = table ? table->FirstChildElement("Row") : nullptr;
        if (firstRow == nullptr) continue;
        const char* sheetName = worksheet->Attribute("ss:Name");
        Sheet sheet;
        sheet.fileName = name;
        sheet.name = sheetName ? sheetName : "";
        ReadRows(*firstRow, readStyles, sheet);
        sheets.emplace(sheet.name, std::move(sheet));  // a later sheet of the same name is dropped
    }
}

void Workbook::ReadRows(const TiXmlElement& firstRow, bool readStyles, Sheet& sheet) const {
    for (const TiXmlNode* node = &firstRow; node != nullptr; node = node->NextSibling()) {
        const TiXmlElement* row = node->ToElement();
        if (row == nullptr) continue;
        const Style* rowStyle = readStyles ? FindStyle(*row, nullptr) : nullptr;
        const int index = IntAttribute(*row, "ss:Index");
        if (index != 0) PadRows(index, sheet.rows);
        Row cells;
        ReadCells(*row, rowStyle, readStyles, cells);
        sheet.rows.push_back(std::move(cells));
    }
}

void Workbook::ReadCells(const TiXmlElement& row, const Style* rowStyle, bool readStyles, Row& cells) const {
    const TiXmlElement* first = row.FirstChildElement("Cell");
    for (const TiXmlNode* node = first; node != nullptr; node = node->NextSibling()) {
        const TiXmlElement* cell = node->ToElement();
        if (cell == nullptr) continue;
        const Style* style = readStyles ? FindStyle(*cell, rowStyle) : nullptr;
        const int mergeDown = IntAttribute(*cell, "ss:MergeDown");
        const char* indexText = cell->Attribute("ss:Index");
        const bool hasIndex = indexText != nullptr && *indexText;
        const int index = hasIndex ? std::atoi(indexText) : 0;
        const TiXmlElement* data = cell->FirstChildElement("Data");
        if (data == nullptr) data = cell->FirstChildElement("ss:Data");
        if (data != nullptr) {
            if (hasIndex) PadCells(index, cells, style, 0);
            cells.emplace_back(data->FirstChild(), style, mergeDown);
        } else {
            int target = static_cast<int>(cells.size()) + 2;
            if (hasIndex && index + 1 > target) target = index + 1;
            PadCells(target, cells, style, 0);
        }
    }
}

void Workbook::PadRows(int index, std::vector<Row>& rows) {
    while (static_cast<int>(rows.size()) < index - 1) rows.emplace_back();
}

Workbook::Sheets::const_iterator Workbook::LookupSheet(const std::string& name) const { return sheets.find(name); }

Workbook::Sheets::const_iterator Workbook::FindSheet(const std::string& name) const {
    auto found = sheets.find(name);
    if (found == sheets.end())
        throw ENotFound("Cannot find sheet \"" + name + "\" in \"" + fileName + "\"!");
    return found;
}

const TiXmlNode* Workbook::GetCellNode(const std::string& sheetName, int row, int column) const {
    const Sheet& sheet = FindSheet(sheetName)->second;
    if (row < 0 || row >= static_cast<int>(sheet.rows.size())) return nullptr;
    const Row& cells = sheet.rows[static_cast<size_t>(row)];
    if (column < 0 || column >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<size_t>(column)].content;
}

const Style* Workbook::FindStyle(const TiXmlElement& element, const Style* inherited) const {
    const int id = StyleNumber(element.Attribute("ss:StyleID"));
    if (id < 0) return inherited;
    for (const Style& style : styles)
        if (style.id == id) return &style;
    return inherited;
}

}  // namespace XMLNotes
