/*
 * Turns one markup element into a paragraph box, then moves, fades and draws it. Construction has
 * a fixed order: attributes give the paragraph settings, a recursive walk of the content gathers
 * text, font ranges and nested blocks, and the ranges then become the style tree of the glyph
 * context. Compose hands the block to its compositor and has to come before Draw for there to be
 * lines to show. Lines and box use the label's absolute coordinates, so moves and alpha changes
 * are passed down to the nested blocks.
 */
#include "GUI/StdControls/TaggedText/TextBlock.h"

#include <tinyxml.h>

#include <cfloat>
#include <cstdlib>
#include <cstring>

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/TaggedText/GlyphCompositor.h"
#include "GUI/StdControls/TaggedText/SaturatedInt.h"
#include "GUI/StdControls/TaggedText/TaggedTextSettings.h"
#include "GUI/SystemLevel/Fonts/Font.h"
#include "GUI/SystemLevel/Fonts/FontsManager.h"
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "StdLibrary/Std/StringParse.h"

namespace GUI::TaggedText {
namespace {

// Lines this far above the visible area may still reach into it.
constexpr int kDrawnAbove = 72;

// A decimal prefix as atoi reads it, kept inside int.
int AttributeInt(const char* text) { return SaturatedInt(std::strtoll(text, nullptr, 10)); }

// A number as atof reads it, kept inside float.
float AttributeFloat(const char* text) {
    const double value = std::strtod(text, nullptr);
    // The clamp precedes the cast because converting a double beyond float's range is undefined;
    // "1e50" becomes FLT_MAX.
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

// Collapses each run of spaces from `from` on (the text before it has none).
void CollapseSpaces(std::string& text, std::size_t from) {
    // Compacts in place, as `out` never passes `in`. The test looks at the last character kept,
    // which may lie before `from`: when "b" is joined to "a " after a nested block, the text is
    // briefly "a  b" and the second space is dropped.
    std::size_t out = from;
    for (std::size_t in = from; in < text.size(); ++in) {
        if (text[in] == ' ' && out > 0 && text[out - 1] == ' ') continue;
        text[out++] = text[in];
    }
    text.resize(out);
}

void ApplyFontAttributes(const TiXmlElement& element, TextStyle& style) {
    if (const char* face = element.Attribute("face")) style.face = face;
    if (const char* colour = element.Attribute("color")) style.colour = colour;
    if (const char* kerning = element.Attribute("kerning")) style.kerning = ParseKerning(kerning);
}

}  // namespace

GlyphContext::GlyphInfo ResolveStyle(const TextStyle& style) {
    GlyphContext::GlyphInfo info;
    info.font = style.face.empty() ? nullptr : FontsManager::Instance().FindFont(style.face);
    if (info.font) info.font->EnsureTexture();
    info.colour = Color::FromPacked(static_cast<uint32_t>(Dwcolors::LookUpColor(style.colour)));
    info.kerning = style.kerning;
    return info;
}

int ParseKerning(const char* text) {
    int value = 0;
    return StdLib::ParseInt(text, static_cast<int>(std::strlen(text)), value) ? value : 0;
}

TextBlock::TextBlock(const TiXmlElement& element, const TextStyle& style)
    : TextBlock(element, TaggedTextSettings::Instance().paragraph, style) {}

// Attributes come first because the nested blocks built in ReadContent take m_settings as their
// parent, and styles last because they need the final text length. `style` stays as it was for
// characters outside font elements, while the copy `running` picks up font attributes.
TextBlock::TextBlock(const TiXmlElement& element, const ParagraphSettings& parent, const TextStyle& style)
    : m_compositor(std::make_unique<GlyphCompositorBase>()) {
    ReadAttributes(element, parent);
    TextStyle running = style;
    std::vector<FontRange> ranges;
    std::vector<std::size_t> open;
    ReadContent(element, running, ranges, open);
    BuildStyles(style, ranges);
}

// Defined here because the header only forward-declares GlyphCompositor, and unique_ptr needs the
// complete type to delete it.
TextBlock::~TextBlock() = default;

void TextBlock::ReadAttributes(const TiXmlElement& element, const ParagraphSettings& parent) {
    const ParagraphSettings& defaults = TaggedTextSettings::Instance().paragraph;
    const auto intOr = [&](const char* name, int fallback) {
        const char* text = element.Attribute(name);
        return text ? AttributeInt(text) : fallback;
    };
    m_settings.indent = intOr("indent", defaults.indent);
    m_settings.leftMargin = intOr("leftMargin", defaults.leftMargin);
    m_settings.topMargin = intOr("topMargin", defaults.topMargin);
    m_settings.rightMargin = intOr("rightMargin", defaults.rightMargin);
    m_settings.bottomMargin = intOr("bottomMargin", defaults.bottomMargin);
    const char* interval = element.Attribute("lineInterval");
    m_settings.lineInterval = interval ? AttributeFloat(interval) : defaults.lineInterval;
    const char* align = element.Attribute("align");
    m_settings.align = align ? align : defaults.align;
    // Only the side margins add up through nesting; the other settings come from the attribute or
    // the defaults. With a default left margin of 5 and no attributes, a top-level block gets 5 +
    // 5 = 10 and a block inside it 5 + 10 = 15.
    m_settings.leftMargin = SaturatedInt(static_cast<long long>(m_settings.leftMargin) + parent.leftMargin);
    m_settings.rightMargin = SaturatedInt(static_cast<long long>(m_settings.rightMargin) + parent.rightMargin);
}

// An outer font element covers the text of inner ones too, so each open range grows.
// "<font>ab<font>cd</font></font>" stores "ab cd": the outer range has first 0 and length 5, the
// inner first 2 and length 3, the joining space included.
void TextBlock::GrowOpen(std::vector<FontRange>& ranges, const std::vector<std::size_t>& open, int count) const {
    for (const std::size_t index : open) ranges[index].length += count;
}

void TextBlock::ReadContent(const TiXmlNode& parent, TextStyle& running, std::vector<FontRange>& ranges,
                            std::vector<std::size_t>& open) {
    // Recursion follows the markup's nesting, which the guarded parser bounds.
    for (const TiXmlNode* node = parent.FirstChild(); node; node = node->NextSibling()) {
        if (const TiXmlText* text = node->ToText()) {
            const std::size_t before = m_text.size();
            if (!m_text.empty()) m_text.push_back(' ');
            m_text += FontsManager::Instance().ToGlyphBytes(text->ValueStr());
            CollapseSpaces(m_text, before);
            GrowOpen(ranges, open, static_cast<int>(m_text.size() - before));
            continue;
        }
        const TiXmlElement* element = node->ToElement();
        if (!element) continue;
        if (element->ValueStr() == "font") {
            ApplyFontAttributes(*element, running);
            ranges.push_back(FontRange{static_cast<int>(m_text.size()), 0, running});
            // An index, not a pointer, since inner font elements append to `ranges` and may
            // reallocate it.
            open.push_back(ranges.size() - 1);
            ReadContent(*element, running, ranges, open);
            // Closing the element ends its range but does not restore `running`: plain text that
            // follows takes the enclosing style, while a later font element or nested block starts
            // from the changed one.
            open.pop_back();
        } else if (element->ValueStr() == "block") {
            if (!m_text.empty()) {
                m_text.push_back(' ');
                GrowOpen(ranges, open, 1);
            }
            auto nested = std::make_shared<TextBlock>(*element, m_settings, running);
            // The raw pointer is taken before the move empties `nested`; it stays valid while
            // m_nested owns the block.
            m_anchors.emplace_back(static_cast<int>(m_text.size()), nested.get());
            m_nested.push_back(std::move(nested));
        }
    }
}

void TextBlock::BuildStyles(const TextStyle& own, const std::vector<FontRange>& ranges) {
    auto tree = std::make_shared<GlyphContext::GlyphInfoTree>(Detail::range{0, static_cast<int>(m_text.size())},
                                                              ResolveStyle(own));
    for (const FontRange& range : ranges) {
        if (range.length <= 0) continue;
        const GlyphContext::GlyphInfo info = ResolveStyle(range.style);
        // A face that names no font leaves the characters their enclosing style.
        if (!info.font) continue;
        // The end is inclusive: first 2 and length 3 give 2 to 4. Outer elements are inserted
        // before inner ones, as `ranges` is filled in order of opening.
        tree->Insert(Detail::range{range.first, range.first + range.length - 1}, info);
    }
    m_context = GlyphContext(std::move(tree));
}

void TextBlock::Compose(Label& label) { m_compositor->Compose(*this, label); }

void TextBlock::Move(int dx, int dy) {
    m_box.x = SaturatedInt(static_cast<long long>(m_box.x) + dx);
    m_box.y = SaturatedInt(static_cast<long long>(m_box.y) + dy);
    for (const std::shared_ptr<GlyphLine>& line : m_lines) line->Move(dx, dy);
    for (const std::shared_ptr<TextBlock>& nested : m_nested) nested->Move(dx, dy);
}

void TextBlock::SetAlpha(float factor) {
    for (const std::shared_ptr<GlyphLine>& line : m_lines) line->SetOpacity(factor);
    for (const std::shared_ptr<TextBlock>& nested : m_nested) nested->SetAlpha(factor);
}

void TextBlock::Draw(Label& label) {
    RenderInterface& render = *System::GetRender();
    const ClipRect saved = render.GetClipRect();
    const Rect area = label.GetAbsolutePosition();
    render.SetClipRect(ClipRect{area.x, area.y, area.width, area.height});
    const long long top = area.y;
    const long long lastRow = top + area.height - 1;
    GlyphContext context = m_context;
    for (const std::shared_ptr<GlyphLine>& line : m_lines) {
        // For a label at y 100 with height 50, lines with y from 28 to 148 are drawn. The break
        // relies on m_lines running from top to bottom.
        if (line->GetY() < top - kDrawnAbove) continue;
        if (line->GetY() >= lastRow) break;
        line->Draw(context);
    }
    // Restored before the nested blocks draw, as each saves and sets the clip for itself; the
    // debug outlines are not limited by this block's clip either.
    render.SetClipRect(saved);

    if (TaggedTextSettings::Instance().debugDrawEnabled) {
        const auto x = static_cast<float>(m_box.x);
        const auto y = static_cast<float>(m_box.y);
        const float right = x + static_cast<float>(m_box.width);
        render.DrawRectOutline(RectCorners::Box(x, y, right, y + static_cast<float>(m_box.height)),
                               Color{255, 255, 180, 0});
        render.DrawRectOutline(RectCorners::Box(x, y + static_cast<float>(m_settings.topMargin), right,
                                                y + static_cast<float>(static_cast<long long>(m_box.height) - m_settings.bottomMargin)),
                               Color{255, 255, 255, 192});
    }
    for (const std::shared_ptr<TextBlock>& nested : m_nested) nested->Draw(label);
}

}  // namespace GUI::TaggedText
