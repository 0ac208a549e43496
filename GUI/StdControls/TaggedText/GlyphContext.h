#pragma once
// The styles of a block's characters: a tree of character ranges, each with the resolved font,
// colour and kerning of its characters. The root covers the whole text with the block's own
// style; a font element of the markup becomes a range inside the range that encloses it, so a
// character has the style of the deepest range that contains it.
//
// A GlyphContext is the tree with a current position: glyphs are measured and drawn with the
// style at the position their character holds.
#include <memory>
#include <utility>
#include <vector>

#include "GUI/SystemLevel/Interfaces/RenderTypes.h"

namespace GUI {
class Font;
}

namespace GUI::TaggedText {

namespace Detail {
// Character positions, both inclusive.
struct range {
    int first = 0;
    int last = 0;
};
}  // namespace Detail

class GlyphContext {
public:
    struct GlyphInfo {
        // Null when the face names no font: the character then measures 0 and is not drawn.
        Font* font = nullptr;
        Color colour = Color::FromPacked(0xFFFFFFFFu);
        int kerning = 0;
    };

    class GlyphInfoTree {
    public:
        GlyphInfoTree(const Detail::range& whole, const GlyphInfo& info);

        // A range outside the tree's root is refused; one covering a node replaces its info;
        // otherwise it is clipped and given to the first child it overlaps, or becomes a new
        // child. Ranges inserted outer before inner give each character its innermost style.
        void Insert(const Detail::range& part, const GlyphInfo& info);
        // The info of the deepest range holding the position; the default style (no font, white,
        // no kerning) outside the root.
        const GlyphInfo& Find(int position) const;

    private:
        struct Node {
            Detail::range range;
            GlyphInfo info;
            // Disjoint, sorted by first position.
            std::vector<Node> children;
        };
        static void Insert(Node& node, const Detail::range& part, const GlyphInfo& info);

        Node m_root;
    };

    GlyphContext() = default;
    explicit GlyphContext(std::shared_ptr<const GlyphInfoTree> tree) : m_tree(std::move(tree)) {}

    void SetPosition(int position) { m_position = position; }
    int GetPosition() const { return m_position; }
    // The style at the current position.
    const GlyphInfo& Current() const { return At(m_position); }
    const GlyphInfo& At(int position) const;

private:
    std::shared_ptr<const GlyphInfoTree> m_tree;
    int m_position = 0;
};

}  // namespace GUI::TaggedText
