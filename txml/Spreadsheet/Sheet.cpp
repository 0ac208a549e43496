/*
 * Supplies the error reports for sheet readers: the caller's format is expanded first, then
 * wrapped with the file and sheet names and thrown as EIvalidData.
 */
#include "txml/Spreadsheet/Sheet.h"

#include <cstdarg>

#include "StdLibrary/Std/FormatString.h"
#include "txml/Spreadsheet/SpreadsheetErrors.h"

namespace XMLNotes {

void Sheet::ThrowSheetError(const char* format, ...) const {
    va_list args;
    va_start(args, format);
    const std::string message = StdLib::FormatStringV(format, args);
    va_end(args);
    throw EIvalidData(StdLib::FormatString("file \"%s\", sheet \"%s\": %s", fileName.c_str(), name.c_str(),
                                           message.c_str()));
}

// Takes the 0-based index and prints it 1-based: row 0 is reported as #1.
void Sheet::ThrowRowError(int row, const char* format, ...) const {
    va_list args;
    va_start(args, format);
    const std::string message = StdLib::FormatStringV(format, args);
    va_end(args);
    throw EIvalidData(StdLib::FormatString("file \"%s\", sheet \"%s\" row #%d: %s", fileName.c_str(), name.c_str(),
                                           row + 1, message.c_str()));
}

int Sheet::RequireCells(int row, int count) const {
    // A row outside the sheet counts as having 0 cells, so it passes only when count is 0 or less.
    const int found = row >= 0 && row < static_cast<int>(rows.size()) ? static_cast<int>(rows[row].size()) : 0;
    if (found < count) ThrowRowError(row, "expected at least %d cells, but found %d", count, found);
    return found;
}

}  // namespace XMLNotes
