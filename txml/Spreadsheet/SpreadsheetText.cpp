/*
 * Turns document nodes and attribute text into the plain strings, colours and cell positions that
 * a sheet is built from.
 */
#include "txml/Spreadsheet/SpreadsheetText.h"

#include <tinyxml.h>

#include "txml/Spreadsheet/Cell.h"

namespace XMLNotes {
namespace {

void Collect(const TiXmlNode* node, std::string& out) {
    for (; node != nullptr; node = node->NextSibling()) {
        if (node->Type() == TiXmlNode::TINYXML_TEXT) {
            out += node->Value();
            out += ' ';
        }
        Collect(node->FirstChild(), out);
    }
}

}  // namespace

std::string CollectText(const TiXmlNode* node) {
    std::string text;
    Collect(node, text);
    return text;
}

int HexDigit(char c) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    // 'A' is 65, so 65 - 55 gives 10, and 'F' gives 15.
    return c <= '9' ? c - '0' : c - 55;
}

// The first character is skipped unread, so the caller checks for '#' itself. "#FF8000" gives
// 0xFFFF8000: FF is shifted by 16, 80 by 8 and 00 by 0.
std::uint32_t ParseColor(const char* text) {
    std::uint32_t color = 0xFF000000u;
    for (int channel = 0; channel < 3; ++channel) {
        const char high = text[1 + channel * 2];
        const char low = high ? text[2 + channel * 2] : '\0';
        if (!high || !low) break;  // a short text keeps the channels read so far
        const std::uint32_t value = static_cast<std::uint32_t>(HexDigit(high) * 16 + HexDigit(low)) & 0xFFu;
        color |= value << (16 - channel * 8);
    }
    return color;
}

// The index is 1-based. With index 4 and one cell present, two are appended, so the next cell
// lands at 0-based position 3. An index already passed adds nothing.
void PadCells(int index, std::vector<Cell>& cells, const Style* style, int mergeDown) {
    if (index <= 1) return;
    while (cells.size() < static_cast<size_t>(index - 1)) cells.emplace_back(nullptr, style, mergeDown);
}

}  // namespace XMLNotes
