#pragma once
// A parsed and laid-out tagged text: its top-level blocks, stacked one under the other inside a
// label, the total height, and how far moving and scrolling have shifted it.
//
// The markup: the first element is the document ("root" by convention); an optional first child
// "defaults" (attributes "font_face", "font_color", "kerning") replaces the settings' default
// style for this text; every following child element is a block (see TextBlock). The text goes
// through the guarded TinyXML entry (it may come from players); what TinyXML delivered before a
// syntax error is used, a text nested too deeply gives no blocks.
#include <memory>
#include <string>
#include <vector>

#include "GUI/StdControls/TaggedText/TextBlock.h"

namespace GUI {
class Label;
}

namespace GUI::TaggedText {

class TaggedTextBase {
public:
    virtual ~TaggedTextBase() = default;

    // No blocks; height and offsets 0.
    void Clear();
    // Appends the blocks of a whole document.
    void Parse(const std::string& text);
    // Lays every block out for the label (nested blocks first) and stacks them.
    void Layout(Label& label);
    void Draw(Label& label);
    // Puts the first block's top `offset` pixels above the label's top. False without blocks or
    // once the offset reaches the total height.
    bool ScrollTo(Label& label, int offset);
    // Takes back what moving and scrolling did.
    void ResetScroll();
    void Move(int dx, int dy);
    // The opacity factor (0 to 1) of every line.
    void SetAlpha(float factor);
    // No blocks, or the label is as high as the text.
    bool Fits(Label& label) const;

    int GetHeight() const { return m_height; }
    int GetOffsetX() const { return m_offsetX; }
    int GetOffsetY() const { return m_offsetY; }
    const std::vector<std::shared_ptr<TextBlock>>& GetBlocks() const { return m_blocks; }

private:
    void MoveBlocks(int dx, int dy);

    std::vector<std::shared_ptr<TextBlock>> m_blocks;
    int m_height = 0;
    int m_offsetX = 0;
    int m_offsetY = 0;
};

}  // namespace GUI::TaggedText
