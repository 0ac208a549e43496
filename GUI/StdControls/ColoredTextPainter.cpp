/*
 * Draws one line of text whose colour changes at inline tags. DrawColored copies the text, has
 * ParseColorTags strip the tags and turn them into runs, draws each run at its measured offset and
 * returns the last run's colour, with which a following line can start. The working strings and
 * vectors are members that each parse overwrites, so the runs from GetRuns belong to the latest
 * DrawColored call.
 */
#include "GUI/StdControls/ColoredTextPainter.h"

#include <string_view>

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/SystemLevel/Fonts/Font.h"

namespace GUI {

ColoredTextPainter::ColoredTextPainter(const Dwcolors::ColorTable* table, uint32_t baseColour)
    : m_baseColour(baseColour), m_table(table) {
    m_runs.reserve(10);
    m_tagSpans.reserve(10);
}

void ColoredTextPainter::SetColor(uint32_t baseColour) {
    m_baseColour = baseColour;
    m_runs.clear();
}

bool ColoredTextPainter::Draw(const std::string& text, Font& font, const Point& position, uint32_t colour,
                              int kerning, int spaceAdvance) {
    return font.Draw(position, text, colour, kerning, spaceAdvance, false);
}

uint32_t ColoredTextPainter::TagColour(const std::string& name) const {
    const int colour = m_table ? m_table->GetColor(name) : Dwcolors::LookUpColor(name);
    return colour == Dwcolors::NOT_A_COLOR ? m_baseColour : static_cast<uint32_t>(colour);
}

void ColoredTextPainter::ParseColorTags(std::string& text, uint32_t current, std::vector<Run>& runs) {
    runs.clear();
    // This first run exists even for empty text, so DrawColored can take m_runs.back() without a
    // check.
    runs.push_back(Run{current, 0});
    m_tagSpans.clear();
    for (std::size_t from = 0;;) {
        const std::size_t open = text.find('<', from);
        if (open == std::string::npos) break;
        const std::size_t close = text.find('>', open);
        // A "<" without a closing ">" ends the search and stays in the text as it is.
        if (close == std::string::npos) break;
        m_tagSpans.emplace_back(open, close);
        from = close + 1;
    }
    if (m_tagSpans.empty()) return;

    std::string plain;
    plain.reserve(text.size());
    std::size_t from = 0;
    for (const auto& [open, close] : m_tagSpans) {
        plain.append(text, from, open - from);
        from = close + 1;
        // The tag of a "<" shown as itself (kLessThanTag) changes no colour.
        if (close == open + 2 && text[open + 1] == '<') {
            plain += '<';
            continue;
        }
        // The position counts tag-free characters: "a<RED>bc" becomes "abc" with the runs
        // (current, 0) and (RED, 1).
        runs.push_back(Run{TagColour(text.substr(open + 1, close - open - 1)), plain.size()});
    }
    plain.append(text, from, std::string::npos);
    text.swap(plain);
}

uint32_t ColoredTextPainter::DrawColored(const std::string& text, uint32_t current, Font& font,
                                         const Point& position, int kerning, int spaceAdvance) {
    m_plain = text;
    ParseColorTags(m_plain, current, m_runs);
    const std::string_view plain(m_plain);
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        const std::size_t start = m_runs[i].position;
        const std::size_t end = i + 1 < m_runs.size() ? m_runs[i + 1].position : plain.size();
        // The offset is measured over the whole tag-free text before the run, not summed up from
        // the widths of the runs.
        const int x = position.x + font.TextWidth(plain.substr(0, start), kerning, false);
        m_segment.assign(plain.substr(start, end - start));
        Draw(m_segment, font, Point{x, position.y}, m_runs[i].colour, kerning, spaceAdvance);
    }
    return m_runs.back().colour;
}

}  // namespace GUI
