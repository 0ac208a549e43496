#pragma once
// A workbook saved in the XML spreadsheet form of Excel 2003 (SpreadsheetML), read into named
// sheets of rows and cells. The parsed document stays inside the workbook because every cell
// points into it: cells and styles are valid until the workbook is reloaded or destroyed.
// Elements and attributes of the spreadsheet namespace are found by local name, whatever prefix
// the saving program gave them (SpreadsheetNames.h). Row and cell positions past the form's
// limits are refused with EIvalidData naming file, sheet and row.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StdLibrary/IO/IStreamIn.h"
#include "txml/Spreadsheet/Cell.h"
#include "txml/Spreadsheet/Sheet.h"
#include "txml/Spreadsheet/SpreadsheetErrors.h"
#include "txml/Spreadsheet/Style.h"

class TiXmlDocument;
class TiXmlElement;

namespace XMLNotes {

class Workbook {
public:
    // Sheets by name, enumerated in ascending name order.
    using Sheets = std::map<std::string, Sheet>;

    // The form's limits: an ss:Index of a row past kMaxRows or of a cell past kMaxColumns, or an
    // ss:MergeDown reaching past the last row, is refused.
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;

    Workbook();
    Workbook(const std::string& fileName, bool readStyles);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // A file of the local disk.
    void LoadFromFile(const std::string& fileName, bool readStyles);
    // The whole stream from its current position; the stream stays open and the caller's.
    void LoadFromStream(StdLib::IStreamIn& stream, bool readStyles);
    // Builds styles and sheets from the document already loaded.
    void Parse(const std::string& fileName, bool readStyles);

    Sheets::const_iterator LookupSheet(const std::string& name) const;
    // ENotFound when there is no such sheet.
    Sheets::const_iterator FindSheet(const std::string& name) const;
    // The content node of a cell; null outside the sheet. ENotFound for a missing sheet.
    const TiXmlNode* GetCellNode(const std::string& sheetName, int row, int column) const;
    // The style named by the element's ss:StyleID, or the inherited one.
    const Style* FindStyle(const TiXmlElement& element, const Style* inherited) const;

    const Sheets& GetSheets() const { return sheets; }
    const std::vector<Style>& GetStyles() const { return styles; }
    const std::string& GetFileName() const { return fileName; }
    Sheets::const_iterator end() const { return sheets.end(); }

private:
    static void PadRows(int index, std::vector<Row>& rows);
    void ReadRows(const TiXmlElement& firstRow, bool readStyles, Sheet& sheet) const;
    // Reads the cells of the row that follows the sheet's last one.
    void ReadCells(const TiXmlElement& row, const Style* rowStyle, bool readStyles, const Sheet& sheet,
                   Row& cells) const;

    Sheets sheets;
    std::unique_ptr<TiXmlDocument> document;
    std::string fileName;
    std::vector<Style> styles;
};

}  // namespace XMLNotes
