#pragma once
// A block of tagged text: a paragraph box with its own margins, indent, line interval and
// alignment, read from one element of the markup. It holds its text without markup, the styles
// of its characters (font elements), its nested blocks and, once laid out, its lines and box.
//
// Reading the element: text nodes are joined by one space (runs of spaces collapse); a "font"
// element sets "face", "color" and "kerning" of the running style, which later elements of the
// block keep; a "block" element becomes a nested block anchored where it stands, after one
// place-holder space unless the text is still empty; any other element is skipped whole.
// Characters are stored as bytes of the fonts' code page, one per character.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GUI/GUIUtils/Rect.h"
#include "GUI/StdControls/TaggedText/GlyphContext.h"
#include "GUI/StdControls/TaggedText/GlyphLine.h"
#include "GUI/StdControls/TaggedText/TextStyle.h"

class TiXmlElement;
class TiXmlNode;

namespace GUI {
class Label;
}

namespace GUI::TaggedText {

class GlyphCompositor;

class TextBlock {
public:
    // A top-level block: the parent margins are the settings' own.
    TextBlock(const TiXmlElement& element, const TextStyle& style);
    // A block inside another, whose paragraph settings are the parent's.
    TextBlock(const TiXmlElement& element, const ParagraphSettings& parent, const TextStyle& style);
    virtual ~TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    // Draws the lines inside the label's rectangle, then the nested blocks.
    virtual void Draw(Label& label);

    // Lays the block out for the label with its composer (the nested blocks first).
    void Compose(Label& label);
    // Moves the box, the lines and the nested blocks.
    void Move(int dx, int dy);
    // Every line here and in the nested blocks.
    void SetAlpha(float factor);

    const std::string& GetText() const { return m_text; }
    const ParagraphSettings& GetSettings() const { return m_settings; }
    const GlyphContext& GetContext() const { return m_context; }
    const std::vector<std::shared_ptr<TextBlock>>& GetNestedBlocks() const { return m_nested; }
    // The nested blocks by the text position they stand at, in document order.
    const std::vector<std::pair<int, TextBlock*>>& GetAnchors() const { return m_anchors; }
    const std::vector<std::shared_ptr<GlyphLine>>& GetLines() const { return m_lines; }
    std::vector<std::shared_ptr<GlyphLine>>& GetLines() { return m_lines; }
    // x, y, width and the block's height.
    const Rect& GetBox() const { return m_box; }
    void SetBox(const Rect& box) { m_box = box; }
    void SetHeight(int height) { m_box.height = height; }

private:
    // A font element's characters, from its first position on.
    struct FontRange {
        int first = 0;
        int length = 0;
        TextStyle style;
    };

    void ReadAttributes(const TiXmlElement& element, const ParagraphSettings& parent);
    void ReadContent(const TiXmlNode& parent, TextStyle& running, std::vector<FontRange>& ranges,
                     std::vector<std::size_t>& open);
    void GrowOpen(std::vector<FontRange>& ranges, const std::vector<std::size_t>& open, int count) const;
    void BuildStyles(const TextStyle& own, const std::vector<FontRange>& ranges);

    std::unique_ptr<GlyphCompositor> m_compositor;
    std::string m_text;
    ParagraphSettings m_settings;
    GlyphContext m_context;
    std::vector<std::shared_ptr<TextBlock>> m_nested;
    std::vector<std::pair<int, TextBlock*>> m_anchors;
    std::vector<std::shared_ptr<GlyphLine>> m_lines;
    Rect m_box;
};

// The style's face resolved to a registered font (null for none; no check fails, as the face
// may come from a player's text), its colour through the colour table (0xFFFFFFFE for a text
// that is no colour) and its kerning.
GlyphContext::GlyphInfo ResolveStyle(const TextStyle& style);
// A markup attribute's "kerning": a decimal integer, else 0.
int ParseKerning(const char* text);

}  // namespace GUI::TaggedText
