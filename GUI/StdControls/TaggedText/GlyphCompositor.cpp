#include "GUI/StdControls/TaggedText/GlyphCompositor.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/TaggedText/SaturatedInt.h"
#include "GUI/StdControls/TaggedText/TextBlock.h"
#include "StdLibrary/Std/StringCase.h"

namespace GUI::TaggedText {
namespace {

// Narrower boxes get no lines.
constexpr int kNarrowestBox = 20;

bool IsSpace(char c) { return c == ' '; }

std::string UpperCased(std::string text) {
    StdLib::ToUpper(text);
    return text;
}

std::unique_ptr<GlyphLine::AlignedDraw> AlignedDrawFor(const std::string& align, int blockWidth) {
    const std::string name = UpperCased(align);
    if (name == "TAL_LEFT") return std::make_unique<GlyphLine::LeftAlignedDraw>(blockWidth);
    if (name == "TAL_RIGHT") return std::make_unique<GlyphLine::RightAlignedDraw>(blockWidth);
    if (name == "TAL_CENTER") return std::make_unique<GlyphLine::CentredAlignedDraw>(blockWidth);
    return std::make_unique<GlyphLine::WidthAlignedDraw>(blockWidth);
}

bool HasText(const std::string& text, int begin, int end) {
    return std::any_of(text.begin() + begin, text.begin() + end, [](char c) { return !IsSpace(c); });
}

// Where the lines of one piece of text end. A line is the longest run of whole words from its
// start that fits (the last word end whose width fits, also when kerning makes widths shrink);
// when not even the first word fits, the longest part of it that does. Widths are prefix sums, so
// each line is found by binary search over minima that only grow to the right.
class LineBreaker {
public:
    LineBreaker(const TextBlock& block, int begin, int end) : m_text(block.GetText()), m_begin(begin) {
        const GlyphContext& context = block.GetContext();
        m_sum.resize(static_cast<std::size_t>(end - begin + 1));
        for (int i = begin; i < end; ++i)
            m_sum[Index(i + 1)] = m_sum[Index(i)] + GlyphLine::Advance(*CharacterGlyph::Of(Byte(i)), context.At(i));
        for (int e = begin + 1; e <= end; ++e)
            if (!IsSpace(m_text[e - 1]) && (e == end || IsSpace(m_text[e]))) m_wordEnds.push_back(e);
        m_wordEndMin.resize(m_wordEnds.size());
        for (std::size_t j = m_wordEnds.size(); j-- > 0;)
            m_wordEndMin[j] = std::min(Sum(m_wordEnds[j]), j + 1 < m_wordEnds.size() ? m_wordEndMin[j + 1] : kNone);
        // Cuts inside words: between two characters of one word.
        m_cutMin.assign(static_cast<std::size_t>(end - begin + 1), kNone);
        for (int c = end - 1; c > begin; --c)
            if (!IsSpace(m_text[c - 1]) && !IsSpace(m_text[c]))
                m_cutMin[Index(c)] = std::min(Sum(c), m_cutMin[Index(c + 1)]);
    }

    // The end of the line that starts at `start` (not a space) with the indent in a box of
    // `width`; -1 when the indent alone is wider than the box.
    int LineEnd(int start, int indent, int width) const {
        const long long limit = static_cast<long long>(width) - indent + Sum(start);
        const auto first = std::upper_bound(m_wordEnds.begin(), m_wordEnds.end(), start);
        const auto j = static_cast<std::size_t>(first - m_wordEnds.begin());
        if (m_wordEndMin[j] <= limit) {
            const auto past = std::upper_bound(m_wordEndMin.begin() + static_cast<std::ptrdiff_t>(j), m_wordEndMin.end(), limit);
            return m_wordEnds[static_cast<std::size_t>(past - m_wordEndMin.begin()) - 1];
        }
        const int wordEnd = *first;
        if (start + 1 < wordEnd && m_cutMin[Index(start + 1)] <= limit) {
            const auto from = m_cutMin.begin() + static_cast<std::ptrdiff_t>(Index(start + 1));
            const auto past = std::upper_bound(from, m_cutMin.begin() + static_cast<std::ptrdiff_t>(Index(wordEnd)), limit);
            return m_begin + static_cast<int>(past - m_cutMin.begin()) - 1;
        }
        return indent <= width ? start + 1 : -1;
    }

private:
    static constexpr long long kNone = std::numeric_limits<long long>::max();
    std::size_t Index(int position) const { return static_cast<std::size_t>(position - m_begin); }
    long long Sum(int position) const { return m_sum[Index(position)]; }
    unsigned char Byte(int position) const { return static_cast<unsigned char>(m_text[static_cast<std::size_t>(position)]); }

    const std::string& m_text;
    int m_begin;
    // Widths of text[begin, position).
    std::vector<long long> m_sum;
    std::vector<int> m_wordEnds;
    // The least width at this or a later word end.
    std::vector<long long> m_wordEndMin;
    // The least width at this or a later cut of the same word.
    std::vector<long long> m_cutMin;
};

}  // namespace

void GlyphCompositorBase::Compose(TextBlock& block, Label& label) {
    const Rect area = label.GetAbsolutePosition();
    const ParagraphSettings& settings = block.GetSettings();
    block.GetLines().clear();
    block.SetBox(Rect{SaturatedInt(static_cast<long long>(area.x) + settings.leftMargin), area.y,
                      SaturatedInt(static_cast<long long>(area.width) - settings.leftMargin - settings.rightMargin),
                      area.height});
    if (block.GetBox().width <= kNarrowestBox) return;
    const std::string& text = block.GetText();
    const int length = static_cast<int>(text.size());
    if (block.GetAnchors().empty()) {
        ComposeSegment(block, 0, length, 0);
        return;
    }
    long long offset = 0;
    int begin = 0;
    for (const auto& [anchor, nested] : block.GetAnchors()) {
        // Text that is only the place-holder space (or nothing) is not laid out.
        if (HasText(text, begin, anchor)) offset += ComposeSegment(block, begin, anchor, offset);
        nested->Move(0, SaturatedInt(offset));
        offset += nested->GetBox().height;
        begin = anchor;
    }
    if (HasText(text, begin, length)) offset += ComposeSegment(block, begin, length, offset);
    block.SetHeight(SaturatedInt(offset));
}

long long GlyphCompositorBase::ComposeSegment(TextBlock& block, int begin, int end, long long offset) {
    const std::string& text = block.GetText();
    const ParagraphSettings& settings = block.GetSettings();
    const Rect box = block.GetBox();
    std::vector<std::shared_ptr<GlyphLine>>& lines = block.GetLines();
    long long height = offset + settings.topMargin;

    while (end > begin && IsSpace(text[end - 1])) --end;
    const LineBreaker breaker(block, begin, end);
    for (int start = begin;;) {
        while (start < end && IsSpace(text[start])) ++start;
        if (start >= end) break;
        const int indent = lines.empty() ? settings.indent : 0;
        const int stop = breaker.LineEnd(start, indent, box.width);
        if (stop < 0) break;
        auto line = std::make_shared<GlyphLine>(block.GetContext(), text, start, stop - start, indent);
        line->SetAlignedDraw(AlignedDrawFor(settings.align, box.width));
        line->SetPosition(box.x, SaturatedInt(box.y + height));
        const int lineHeight = line->GetHeight();
        height += static_cast<long long>(lineHeight) + SaturatedInt((static_cast<double>(settings.lineInterval) - 1.0) * lineHeight);
        lines.push_back(std::move(line));
        start = stop;
    }
    if (UpperCased(settings.align) == "TAL_WIDTH" && !lines.empty())
        lines.back()->SetAlignedDraw(std::make_unique<GlyphLine::LeftAlignedDraw>(box.width));
    height += settings.bottomMargin;
    block.SetHeight(SaturatedInt(height));
    return height - offset;
}

}  // namespace GUI::TaggedText
