#pragma once
// What the tagged-text tests share: the control fixture with the sample's "taggedText.xml" loaded
// (face "TEST8", 8 x 16 glyphs, baseline 12; colour "WHITE"; no margins, no indent, line interval
// 1.0; standard texts on, at most 1024 characters), a second font "WIDE24" whose glyphs are
// 24 x 16 with baseline 12, and tagged labels at (0, 0).
#include <memory>
#include <string>
#include <vector>

#include "GUI/StdControls/ControlFixture.h"
#include "GUI/StdControls/TaggedText/TaggedTextBase.h"
#include "GUI/StdControls/TaggedText/TaggedTextSettings.h"

namespace GUI {
class Label;
}

namespace GuiTest {

class TaggedTextTest : public ControlTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static GUI::TaggedText::TaggedTextSettings& Settings() { return GUI::TaggedText::TaggedTextSettings::Instance(); }
    // A label in "formatted_mode" with the caption applied.
    std::unique_ptr<GUI::Label> MakeTagged(int width, const std::string& caption, int height = 200);
    // The label's laid-out tagged text.
    static const GUI::TaggedText::TaggedTextBase& Text(GUI::Label& label);
    // The y of every line of the label's blocks (nested blocks after their block's lines).
    static std::vector<int> LineTops(GUI::Label& label);
    // The quads of every batch drawn, in order, as their left and right edges.
    std::vector<std::pair<int, int>> QuadEdges() const;
};

}  // namespace GuiTest
