#pragma once
// One worksheet: rows of cells addressed by 0-based index, with the names that its error
// messages carry.
#include <string>
#include <vector>

#include "txml/Spreadsheet/Cell.h"

namespace XMLNotes {

using Row = std::vector<Cell>;

class Sheet {
public:
    // Throw EIvalidData with "file "<file>", sheet "<sheet>": <message>".
    [[noreturn]] void ThrowSheetError(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    // The same with " row #<row + 1>" after the sheet.
    [[noreturn]] void ThrowRowError(int row, const char* format, ...) const __attribute__((format(printf, 3, 4)));
    // The row's cell count when it is at least `count`; otherwise a row error.
    int RequireCells(int row, int count) const;

    std::string fileName;
    std::string name;
    std::vector<Row> rows;
};

}  // namespace XMLNotes
