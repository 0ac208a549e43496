#pragma once
// One cell of a sheet. Its content is a node of the workbook's parsed document, so a cell is
// valid only while its workbook is neither reloaded nor destroyed.
#include <string>
#include <utility>

class TiXmlNode;

namespace XMLNotes {

struct Style;

class Cell {
public:
    Cell() = default;
    Cell(const TiXmlNode* content, const Style* style, int mergeDown)
        : content(content), style(style), mergeDown(mergeDown) {}

    // The cell's text with trailing blanks removed; runs of formatted text are joined by one
    // blank. Empty for a cell without content.
    std::string GetString() const;
    int GetInt(int def) const;
    float GetFloat(float def) const;
    bool GetBool() const;
    // "a-b" or a single number into an ordered pair; false when the text holds neither.
    bool GetRange(std::pair<int, int>& range) const;

    // The first child of the cell's data element (a text node, or the first element of a
    // formatted run); null for a placeholder or an empty cell.
    const TiXmlNode* content = nullptr;
    const Style* style = nullptr;
    // How many rows below the cell are merged into it.
    int mergeDown = 0;
};

}  // namespace XMLNotes
