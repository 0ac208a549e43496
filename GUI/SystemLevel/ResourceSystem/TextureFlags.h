#pragma once
// The flag names of the texture files' "mirror" attributes, one parser for all of them. Names
// match exactly (case-sensitive); any other text is 0.
//   "MF_NONE" 0, "MF_HORIZONTAL" / "X" 1, "MF_VERTICAL" / "Y" 2, "MF_BOTH" / "XY" / "YX" 3,
//   "AF_NONE" 0, "AF_LEFT" 1, "AF_RIGHT" 2, "AF_TOP" 4, "AF_BOTTOM" 8, "SF_NONE" 0, "SF_X" 1,
//   "SF_Y" 2.
#include <string>

namespace GUI {

// Mirror bits: horizontally (left and right exchanged), vertically (top and bottom).
constexpr int MIRROR_HORIZONTAL = 1;
constexpr int MIRROR_VERTICAL = 2;

int ParseTextureFlags(const std::string& text);

}  // namespace GUI
