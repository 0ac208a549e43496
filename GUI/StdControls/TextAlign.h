#pragma once
// Horizontal alignment of a label's text ("text_align"). Only right, centre and width change the
// plain layout; the vertical names are accepted and lay out like left.
#include <string>

namespace GUI {

enum TextAlign {
    TAL_LEFT = 0,
    TAL_RIGHT = 1,
    TAL_CENTER = 2,
    TAL_WIDTH = 3,  // justified
    TAL_TOP = 4,
    TAL_BOTTOM = 5,
    TAL_VCENTER = 6,
    TAL_VHCENTER = 7,
};

// "TAL_" followed by one of the eight suffixes exactly (letter case counts); anything else left.
int StringToTextAlign(const std::string& text);
// The name of the value; "TAL_LEFT" for any other value.
std::string TextAlignToString(int value);

}  // namespace GUI
