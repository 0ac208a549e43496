#pragma once
// Text helpers of the spreadsheet reader.
#include <cstdint>
#include <string>
#include <vector>

class TiXmlNode;

namespace XMLNotes {

class Cell;
struct Style;

// The text of the node, its following siblings and all their descendants, depth first; each
// text node's value is followed by one blank.
std::string CollectText(const TiXmlNode* node);
// "#RRGGBB" as ARGB with alpha 255.
std::uint32_t ParseColor(const char* text);
// A hexadecimal digit as the spreadsheet form writes it ('0'-'9', 'A'-'F'); lower-case letters
// count as their upper-case forms.
int HexDigit(char c);
// Appends placeholder cells (no content, the style, the merge-down) until the count is index - 1.
void PadCells(int index, std::vector<Cell>& cells, const Style* style, int mergeDown);

}  // namespace XMLNotes
