#pragma once
// The look of a run of tagged text and the paragraph settings of a block, as the markup and the
// settings file name them (before fonts and colours are resolved).
#include <string>

namespace GUI::TaggedText {

struct TextStyle {
    // A font name for FontsManager.
    std::string face;
    // A colour name of the colour table or a hexadecimal value.
    std::string colour;
    // Extra advance after each character, pixels.
    int kerning = 0;
};

struct ParagraphSettings {
    int leftMargin = 0;
    int topMargin = 0;
    int rightMargin = 0;
    int bottomMargin = 0;
    // The first line's indent, pixels.
    int indent = 0;
    // A factor of the line height.
    float lineInterval = 0.0f;
    // "TAL_LEFT", "TAL_RIGHT", "TAL_CENTER"; any other name justifies.
    std::string align = "TAL_WIDTH";
};

}  // namespace GUI::TaggedText
