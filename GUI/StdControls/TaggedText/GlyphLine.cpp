/*
 * Measures one line of text when it is made and later turns it into textured quads. The
 * constructor looks up each character's glyph and style by text position and sums width, height
 * and baseline. Draw hands the line to its aligned draw, which chooses a starting x and an extra
 * width for spaces and comes back to DrawGlyphs. That looks the styles up again by position, so
 * the context must hold the same styles as at construction, or the drawn advances no longer match
 * the measured width.
 */
#include "GUI/StdControls/TaggedText/GlyphLine.h"

#include <algorithm>
#include <cmath>

#include "GUI/StdControls/TaggedText/SaturatedInt.h"
#include "GUI/SystemLevel/Fonts/Font.h"
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/ResourceSystem/PlainResource.h"

namespace GUI::TaggedText {
namespace {

// Quads of one texture and colour, sent to the render interface as one batch.
class Batch {
public:
    // The last run of quads has no later Add to push it out, so it is sent when the batch leaves
    // DrawGlyphs.
    ~Batch() { Flush(); }

    void Add(TextureInterface* texture, Color colour, const RectCorners& uv, const RectCorners& rect) {
        // Flush has to run before the texture and colour are replaced, because it sends the
        // waiting quads with the stored ones.
        if (!m_quads.empty() && (texture != m_texture || !(colour == m_colour))) Flush();
        // The first quad seeds the bounds; otherwise they would still include the area of the
        // batch sent before.
        if (m_quads.empty()) {
            m_texture = texture;
            m_colour = colour;
            m_bounds = rect;
        }
        m_bounds.topLeft.x = std::min(m_bounds.topLeft.x, rect.topLeft.x);
        m_bounds.topLeft.y = std::min(m_bounds.topLeft.y, rect.topLeft.y);
        m_bounds.bottomRight.x = std::max(m_bounds.bottomRight.x, rect.bottomRight.x);
        m_bounds.bottomRight.y = std::max(m_bounds.bottomRight.y, rect.bottomRight.y);
        m_quads.push_back({uv, rect});
    }

    void Flush() {
        if (m_quads.empty()) return;
        RenderInterface& render = *System::GetRender();
        render.BeginBatch(m_texture, m_colour,
                          RectCorners::Box(m_bounds.topLeft.x, m_bounds.topLeft.y, m_bounds.bottomRight.x,
                                           m_bounds.bottomRight.y),
                          false);
        for (const RenderInterface::BufferedQuad& quad : m_quads) render.BatchQuads(quad.uv, quad.rect);
        render.EndBatch();
        m_quads.clear();
    }

private:
    TextureInterface* m_texture = nullptr;
    Color m_colour;
    RectCorners m_bounds;
    std::vector<RenderInterface::BufferedQuad> m_quads;
};

// Opacity 128 with factor 0.5 gives 64. The negated test also sends NaN to 0, and the upper limit
// keeps the cast within a byte.
uint8_t ScaledOpacity(uint8_t alpha, float factor) {
    const float scaled = static_cast<float>(alpha) * factor;
    if (!(scaled > 0.0f)) return 0;
    return scaled >= 255.0f ? 255 : static_cast<uint8_t>(scaled);
}

}  // namespace

GlyphLine::GlyphLine(const GlyphContext& context, std::string_view text, int first, int count, int indent)
    : m_first(first), m_indent(indent) {
    m_glyphs.reserve(static_cast<size_t>(count));
    long long width = indent;
    for (int i = 0; i < count; ++i) {
        const CharacterGlyph* glyph = CharacterGlyph::Of(static_cast<unsigned char>(text[static_cast<size_t>(first + i)]));
        const GlyphContext::GlyphInfo& info = context.At(first + i);
        // A character without a font is stored too, so that index i in the line stays text
        // position first + i, which drawing relies on.
        m_glyphs.push_back(glyph);
        width += Advance(*glyph, info);
        if (info.font) {
            m_height = std::max(m_height, info.font->GetHeight());
            m_baseline = std::max(m_baseline, info.font->GetBaseline());
        }
    }
    m_width = SaturatedInt(width);
}

long long GlyphLine::Advance(const CharacterGlyph& glyph, const GlyphContext::GlyphInfo& info) {
    return info.font ? static_cast<long long>(glyph.AdvanceIn(info)) + info.kerning : 0;
}

void GlyphLine::Draw(GlyphContext& context) {
    if (m_glyphs.empty() || !m_alignedDraw) return;
    context.SetPosition(m_first);
    m_alignedDraw->Draw(*this, context);
}

void GlyphLine::Move(int dx, int dy) {
    m_x = SaturatedInt(static_cast<long long>(m_x) + dx);
    m_y = SaturatedInt(static_cast<long long>(m_y) + dy);
}

// For two spaces, "ab" and one space the result is {2, 4}. In a line of spaces only, begin runs up
// to end and the second loop stops at once.
std::pair<int, int> GlyphLine::DrawnGlyphs() const {
    int begin = 0;
    int end = static_cast<int>(m_glyphs.size());
    while (begin < end && m_glyphs[static_cast<size_t>(begin)]->IsSpace()) ++begin;
    while (end > begin && m_glyphs[static_cast<size_t>(end - 1)]->IsSpace()) --end;
    return {begin, end};
}

void GlyphLine::DrawGlyphs(GlyphContext& context, float x, float spaceExtra) const {
    const auto [begin, end] = DrawnGlyphs();
    Batch batch;
    for (int i = begin; i < end; ++i) {
        const CharacterGlyph& glyph = *m_glyphs[static_cast<size_t>(i)];
        const GlyphContext::GlyphInfo& info = context.At(m_first + i);
        Font* font = info.font;
        const PlainResource* plain = font ? font->GetGlyphTable() : nullptr;
        // With no font, x stays where it is, in step with the 0 that Advance measured for the
        // character.
        if (!plain) continue;
        font->EnsureTexture();
        const float advance = static_cast<float>(glyph.AdvanceIn(info)) + (glyph.IsSpace() ? spaceExtra : 0.0f);
        const TUV& uv = plain->GetTUV(Font::GlyphIndex(glyph.GetCode()));
        const float left = std::ceil(static_cast<float>(m_x) + x);
        // Fonts of different sizes share one baseline: with a line baseline of 20, a font whose
        // baseline is 14 starts 6 pixels lower.
        const float top = std::ceil(static_cast<float>(m_y) + static_cast<float>(m_baseline - font->GetBaseline()));
        // Rounded up from the unrounded sum, so neighbours meet: from 10.4 an advance of 5.3 gives
        // edges 11 and 16, and without kerning the next glyph starts at 16 too. Kerning is added
        // to x only afterwards and never widens the quad.
        const float right = std::ceil(static_cast<float>(m_x) + x + advance);
        const float bottom = std::ceil(static_cast<float>(m_y) + static_cast<float>(m_baseline - font->GetBaseline()) +
                                       plain->GetPixelSize(uv).height);
        Color colour = info.colour;
        colour.alpha = ScaledOpacity(colour.alpha, m_opacity);
        batch.Add(font->GetRenderTexture(), colour, uv, RectCorners::Box(left, top, right, bottom));
        x += advance + static_cast<float>(info.kerning);
    }
}

void GlyphLine::SimpleAlignedDraw::Draw(GlyphLine& line, GlyphContext& context) {
    // The measured width already contains the indent. In a block 200 wide, a right-aligned line of
    // width 120 with indent 20 gets offset 80 and starts at 100, so its 100 pixels of text end at
    // 200.
    line.DrawGlyphs(context, static_cast<float>(static_cast<long long>(line.GetIndent()) + GetOffset(line.GetWidth())),
                    0.0f);
}

int GlyphLine::RightAlignedDraw::GetOffset(int lineWidth) {
    return SaturatedInt(static_cast<long long>(m_blockWidth) - lineWidth);
}

int GlyphLine::CentredAlignedDraw::GetOffset(int lineWidth) {
    return SaturatedInt((static_cast<long long>(m_blockWidth) - lineWidth) / 2);
}

// Outer spaces are part of the measured width but are not drawn, so their advance is taken out
// first. With block width 200, line width 170, a trailing space of 5 and 5 inner spaces, each
// inner space grows by (200 - 165) / 5 = 7. A line without inner spaces gets no extra and starts
// at its indent.
void GlyphLine::WidthAlignedDraw::Draw(GlyphLine& line, GlyphContext& context) {
    const auto [begin, end] = line.DrawnGlyphs();
    int spaces = 0;
    long long outerSpaces = 0;
    for (int i = 0; i < static_cast<int>(line.m_glyphs.size()); ++i) {
        const CharacterGlyph& glyph = *line.m_glyphs[static_cast<size_t>(i)];
        if (!glyph.IsSpace()) continue;
        if (i >= begin && i < end)
            ++spaces;
        else
            outerSpaces += Advance(glyph, context.At(line.m_first + i));
    }
    float extra = 0.0f;
    if (spaces > 0)
        extra = static_cast<float>(m_blockWidth - (line.GetWidth() - outerSpaces)) / static_cast<float>(spaces);
    line.DrawGlyphs(context, static_cast<float>(line.GetIndent()), extra);
}

}  // namespace GUI::TaggedText
