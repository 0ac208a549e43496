#pragma once
// Lays a tagged-text block out inside a label: its box is the label's rectangle less the
// block's side margins, its text is broken into lines at spaces (inside a word when the word is
// wider than the box), each line aligned by the block's alignment and stacked by its height and
// the line interval. A block with nested blocks lays out its text piece by piece between them and
// stacks the nested blocks (composed before it) where they stand.
//
// A block 20 pixels wide or less gets no lines and is as high as the label. A character wider
// than the box stands on a line of its own (and is clipped); a first-line indent wider than the
// box ends the block's lines.
namespace GUI {
class Label;
}

namespace GUI::TaggedText {

class TextBlock;

class GlyphCompositor {
public:
    virtual ~GlyphCompositor() = default;
    virtual void Compose(TextBlock& block, Label& label) = 0;
};

class GlyphCompositorBase : public GlyphCompositor {
public:
    void Compose(TextBlock& block, Label& label) override;

private:
    // Lays out text[begin, end) from `offset` pixels below the block's top, between the block's
    // top and bottom margins; answers the height used.
    static long long ComposeSegment(TextBlock& block, int begin, int end, long long offset);
};

}  // namespace GUI::TaggedText
