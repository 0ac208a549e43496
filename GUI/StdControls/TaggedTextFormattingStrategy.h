#pragma once
// The layout of labels whose caption is tagged-text markup ("formatted_mode").
//
// This part refuses every text, so a label switched to it keeps its previous layout and shows
// nothing; the markup's layout and drawing join it with the tagged text.
#include <string>

#include "GUI/StdControls/TextFormattingStrategy.h"

namespace GUI {

class TaggedTextFormattingStrategy : public TextFormattingStrategy {
public:
    TaggedTextFormattingStrategy() : TextFormattingStrategy("TaggedTextFormattingStrategy") {}

    bool Fits(Label&) override { return true; }
    bool Accepts(Label&, const std::string&) override { return false; }
    bool Format(Label&, const std::string&) override { return false; }
    void Draw(Label&) override {}
    bool Scroll(Label&, int) override { return true; }
    void ForceFormat(Label&, const std::string&) override {}
    void SetAlpha(float) override {}
    int GetTextHeight(Label&) override { return 0; }
};

}  // namespace GUI
