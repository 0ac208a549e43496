#pragma once
// Draws a line of a plain label that carries inline colour tags (see TextSplitting.h): the text
// after a tag in the tag's colour, the text before the first tag in the colour the line starts
// in. A tag that names no colour returns to the painter's base colour. Colours are 0xAARRGGBB.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "GUI/GUIUtils/Point.h"

namespace Dwcolors {
class ColorTable;
}

namespace GUI {

class Font;

class ColoredTextPainter {
public:
    // A colour and the position in the tag-free text from which it holds.
    struct Run {
        uint32_t colour;
        std::size_t position;
        bool operator==(const Run&) const = default;
    };

    // A null table stands for the process's colour table, asked when a tag is read.
    ColoredTextPainter(const Dwcolors::ColorTable* table, uint32_t baseColour);

    // The base colour; the runs are cleared.
    void SetColor(uint32_t baseColour);
    uint32_t GetColor() const { return m_baseColour; }

    // The text in one colour; the font's answer.
    bool Draw(const std::string& text, Font& font, const Point& position, uint32_t colour, int kerning,
              int spaceAdvance);
    // Removes the tags from the text and gives the runs: (current, 0) first, then one per tag; a
    // "<<>" (kLessThanTag, TextSplitting.h) leaves its "<" in the text and makes no run.
    void ParseColorTags(std::string& text, uint32_t current, std::vector<Run>& runs);
    // Draws the tagged text run by run and answers the colour in force at its end.
    uint32_t DrawColored(const std::string& text, uint32_t current, Font& font, const Point& position, int kerning,
                         int spaceAdvance);

    const std::vector<Run>& GetRuns() const { return m_runs; }

private:
    uint32_t TagColour(const std::string& name) const;

    uint32_t m_baseColour;
    const Dwcolors::ColorTable* m_table;
    std::vector<Run> m_runs;
    // (start, end) of each tag of the last parsed text.
    std::vector<std::pair<std::size_t, std::size_t>> m_tagSpans;
    std::string m_plain;
    std::string m_segment;
};

}  // namespace GUI
