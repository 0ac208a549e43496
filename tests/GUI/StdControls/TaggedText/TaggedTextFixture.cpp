/*
 * Prepares tagged labels for tests and reads back their layout. SetUp loads the settings and
 * registers a second font, and the helpers turn a label's blocks and the recorded batches into
 * plain numbers. The settings are one shared instance that tests may change, so TearDown resets
 * them.
 */
#include "GUI/StdControls/TaggedText/TaggedTextFixture.h"

#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/TaggedTextFormattingStrategy.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Fonts/FontsManager.h"

namespace GuiTest {
namespace {

// A block's own lines come before those of its nested blocks, so the tops need not rise: lines at
// 2 and 39 around a nested one at 21 give 2, 39, 21.
void AddLineTops(const GUI::TaggedText::TextBlock& block, std::vector<int>& tops) {
    for (const auto& line : block.GetLines()) tops.push_back(line->GetY());
    for (const auto& nested : block.GetNestedBlocks()) AddLineTops(*nested, tops);
}

}  // namespace

void TaggedTextTest::SetUp() {
    ControlTest::SetUp();
    GUI::TaggedText::TaggedTextSettings::LoadFile(provider, GUI::Platform::GetCurrentPlatform()->commonPath);
    std::vector<GUI::PixelRect> glyphs;
    // Rows of 8 glyphs fill the 192 x 448 image: 8 × 24 wide and 28 × 16 high. Glyph 9 starts at
    // (24, 16).
    for (int glyph = 0; glyph < 224; ++glyph) {
        const int x = (glyph % 8) * 24;
        const int y = (glyph / 8) * 16;
        glyphs.push_back(GUI::PixelRect{x, y, x + 24, y + 16});
    }
    GUI::FontsManager::Instance().RegisterFont(new GUI::Font("WIDE24", 12.0f, GUI::ImageData{192, 448, nullptr}, glyphs),
                                               "WIDE24");
    render.Clear();
}

void TaggedTextTest::TearDown() {
    GUI::TaggedText::TaggedTextSettings::ResetForTests();
    ControlTest::TearDown();
}

std::unique_ptr<GUI::Label> TaggedTextTest::MakeTagged(int width, const std::string& caption, int height) {
    std::unique_ptr<GUI::Label> label = MakeLabel(width, "", height);
    // The mode is switched on before the caption is set, so the caption is applied as tagged text.
    label->SetPropertyValue("formatted_mode", true);
    label->SetPropertyValue("caption", caption);
    label->ApplyChanges();
    return label;
}

const GUI::TaggedText::TaggedTextBase& TaggedTextTest::Text(GUI::Label& label) {
    // The cast gives null unless the label is in formatted mode, so callers must pass a tagged
    // label.
    auto* strategy = dynamic_cast<GUI::TaggedTextFormattingStrategy*>(label.GetFormattingStrategy());
    EXPECT_NE(nullptr, strategy);
    return strategy->GetTaggedText();
}

std::vector<int> TaggedTextTest::LineTops(GUI::Label& label) {
    std::vector<int> tops;
    for (const auto& block : Text(label).GetBlocks()) AddLineTops(*block, tops);
    return tops;
}

std::vector<std::pair<int, int>> TaggedTextTest::QuadEdges() const {
    std::vector<std::pair<int, int>> edges;
    // Only what has already been drawn is recorded here, so the label must be drawn first.
    for (const TestSupport::RecordedDraw& batch : render.Batches())
        for (const TestSupport::RecordedQuad& quad : batch.quads)
            edges.emplace_back(static_cast<int>(quad.rect.topLeft.x), static_cast<int>(quad.rect.bottomRight.x));
    return edges;
}

}  // namespace GuiTest
