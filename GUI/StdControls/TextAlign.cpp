/*
 * Converts between alignment names and their numbers by position in one suffix table.
 */
#include "GUI/StdControls/TextAlign.h"

namespace GUI {
namespace {

// The order must match the TextAlign values, as the index is the value: "TAL_CENTER" is found at
// index 2, TAL_CENTER.
const char* const kSuffixes[] = {"LEFT", "RIGHT", "CENTER", "WIDTH", "TOP", "BOTTOM", "VCENTER", "VHCENTER"};
constexpr int kCount = static_cast<int>(sizeof kSuffixes / sizeof kSuffixes[0]);

}  // namespace

int StringToTextAlign(const std::string& text) {
    if (text.compare(0, 4, "TAL_") != 0) return TAL_LEFT;
    for (int value = 0; value < kCount; ++value)
        if (text.compare(4, std::string::npos, kSuffixes[value]) == 0) return value;
    return TAL_LEFT;
}

std::string TextAlignToString(int value) {
    if (value < 0 || value >= kCount) value = TAL_LEFT;
    return std::string("TAL_") + kSuffixes[value];
}

}  // namespace GUI
