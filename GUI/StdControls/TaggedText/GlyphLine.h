#pragma once
// One laid-out line of a tagged-text block: its characters' shared glyphs in order, where it
// stands, and how it is aligned. Its width (indent + every character's advance and kerning),
// height and baseline (the largest among its characters' fonts; 0 without characters) are
// measured once, when the line is made.
//
// Alignments: left, right (block width - line width), centred (half that, truncated) and
// justified, whose spaces share what the line lacks of the block's width. Leading and trailing
// spaces are never drawn; consecutive glyphs of one texture and colour go out as one batch.
#include <memory>
#include <string_view>
#include <vector>

#include "GUI/StdControls/TaggedText/CharacterGlyph.h"
#include "GUI/StdControls/TaggedText/Glyph.h"

namespace GUI::TaggedText {

class GlyphLine : public Glyph {
public:
    class AlignedDraw {
    public:
        explicit AlignedDraw(int blockWidth) : m_blockWidth(blockWidth) {}
        virtual ~AlignedDraw() = default;
        virtual void Draw(GlyphLine& line, GlyphContext& context) = 0;
        virtual int GetOffset(int lineWidth) = 0;
        int GetBlockWidth() const { return m_blockWidth; }

    protected:
        int m_blockWidth;
    };
    class SimpleAlignedDraw : public AlignedDraw {
    public:
        using AlignedDraw::AlignedDraw;
        void Draw(GlyphLine& line, GlyphContext& context) override;
    };
    class LeftAlignedDraw : public SimpleAlignedDraw {
    public:
        using SimpleAlignedDraw::SimpleAlignedDraw;
        int GetOffset(int) override { return 0; }
    };
    class RightAlignedDraw : public SimpleAlignedDraw {
    public:
        using SimpleAlignedDraw::SimpleAlignedDraw;
        int GetOffset(int lineWidth) override;
    };
    class CentredAlignedDraw : public SimpleAlignedDraw {
    public:
        using SimpleAlignedDraw::SimpleAlignedDraw;
        int GetOffset(int lineWidth) override;
    };
    class WidthAlignedDraw : public AlignedDraw {
    public:
        using AlignedDraw::AlignedDraw;
        void Draw(GlyphLine& line, GlyphContext& context) override;
        int GetOffset(int) override { return 0; }
    };

    // The characters `text[first, first + count)` of a block whose styles the context holds.
    GlyphLine(const GlyphContext& context, std::string_view text, int first, int count, int indent);

    // The advance of a character with its kerning; 0 for a style without a font.
    static long long Advance(const CharacterGlyph& glyph, const GlyphContext::GlyphInfo& info);

    // Draws the line through its aligned draw, with the context moved to its first character.
    void Draw(GlyphContext& context) override;
    int GetWidth(GlyphContext&) override { return m_width; }
    int GetHeight(GlyphContext&) override { return m_height; }
    int GetBaseline(GlyphContext&) override { return m_baseline; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetBaseline() const { return m_baseline; }

    void SetAlignedDraw(std::unique_ptr<AlignedDraw> draw) { m_alignedDraw = std::move(draw); }
    AlignedDraw* GetAlignedDraw() const { return m_alignedDraw.get(); }
    void SetOpacity(float factor) { m_opacity = factor; }
    float GetOpacity() const { return m_opacity; }
    void Move(int dx, int dy);
    void SetPosition(int x, int y) {
        m_x = x;
        m_y = y;
    }

    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetIndent() const { return m_indent; }
    int GetFirstPosition() const { return m_first; }
    int GetGlyphCount() const { return static_cast<int>(m_glyphs.size()); }
    const std::vector<const CharacterGlyph*>& GetGlyphs() const { return m_glyphs; }

private:
    // Draws the glyphs between the leading and trailing spaces from `x` on (relative to the
    // line), every space widened by `spaceExtra`.
    void DrawGlyphs(GlyphContext& context, float x, float spaceExtra) const;
    // The first and one past the last glyph that is not a space; equal when there is none.
    std::pair<int, int> DrawnGlyphs() const;

    std::vector<const CharacterGlyph*> m_glyphs;
    int m_first = 0;
    int m_indent = 0;
    int m_x = 0;
    int m_y = 0;
    std::unique_ptr<AlignedDraw> m_alignedDraw;
    float m_opacity = 1.0f;
    int m_width = 0;
    int m_height = 0;
    int m_baseline = 0;
};

}  // namespace GUI::TaggedText
