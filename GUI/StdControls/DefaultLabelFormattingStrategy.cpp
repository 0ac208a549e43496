/*
 * Turns a caption into placed lines and paints them from that stored result. Format copies the
 * label's properties into its settings, splits the text into paragraphs, wraps and breaks them
 * when word wrap is on, and then places the lines from the first visible one on. Draw repeats none
 * of that except the crop, so a new text, size or scroll offset shows only after another Format.
 * The two share the label's layout, whose lines, flags and space advances go by the same line
 * index.
 */
#include "GUI/StdControls/DefaultLabelFormattingStrategy.h"

#include <algorithm>
#include <cctype>

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/GUIUtils/FadedColour.h"
#include "GUI/GUIUtils/TextCharacters.h"
#include "GUI/StdControls/TextSplitting.h"
#include "GUI/SystemLevel/Fonts/Font.h"
#include "GUI/SystemLevel/Fonts/FontsManager.h"

namespace GUI {
namespace {

const char* const kParagraphSeparators = "|\n";

// The width of the text with the kerning after every character.
int Width(Font& font, std::string_view text, int kerning) { return font.TextWidth(text, kerning, false); }

// Punctuation and white space of the plain character classes, except "."; bytes of encoded
// characters never are.
bool IsCropBreak(char c) {
    // The character functions are only defined for unsigned char values, and a plain char may be
    // negative.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && c != '.' && (std::ispunct(byte) || std::isspace(byte));
}

void ExpandTabs(std::string& text) {
    if (text.find('\t') == std::string::npos) return;
    std::string expanded;
    expanded.reserve(text.size() + 16);
    for (const char c : text) {
        if (c == '\t')
            expanded.append(4, ' ');
        else
            expanded.push_back(c);
    }
    text.swap(expanded);
}

}  // namespace

using Strategy = Label::DefaultLabelFormattingStrategy;

bool Strategy::Format(Label& label, const std::string& text) {
    const LabelPropertyIds& ids = LabelIds();
    const PropertyIdSet& visual = Ids();
    label.m_font = FontsManager::Instance().GetFont(label.GetString(ids.font));
    if (label.m_font) {
        FormatSettings& s = label.m_settings;
        s.kerning = label.GetInt(ids.kerning);
        s.spacing = label.GetInt(ids.spacing);
        s.textDx = label.GetInt(ids.textDx);
        s.textDy = label.GetInt(ids.textDy);
        s.width = label.GetInt(visual.width);
        s.height = label.GetInt(visual.height);
        s.borders[0] = label.GetInt(visual.leftBorder);
        s.borders[1] = label.GetInt(visual.topBorder);
        s.borders[2] = label.GetInt(visual.rightBorder);
        s.borders[3] = label.GetInt(visual.bottomBorder);
        s.wordWrap = label.GetBool(ids.wordWrap);
        s.align = StringToTextAlign(label.GetString(ids.textAlign));

        const bool colorized = label.GetBool(ids.colorized);
        std::string working = text;
        ExpandTabs(working);
        Paragraphs(label, std::move(working), colorized);
        PlainLayout& layout = label.m_layout;
        // Without word wrap the flags stay empty, and Place then takes 1 for each line, so
        // justified alignment does not stretch an unwrapped line.
        layout.lines.clear();
        layout.flags.clear();
        if (!s.wordWrap) {
            layout.lines = layout.paragraphs;
        } else {
            Wrap(label);
            // Breaking cuts by character and knows nothing of tags, so colorized lines stay as
            // Wrap made them and may be wider than the label.
            if (!colorized) BreakWords(label);
        }
        Place(label);
    }
    ResolveColour(label);
    return false;
}

void Strategy::Paragraphs(Label& label, std::string text, bool colorized) {
    PlainLayout& layout = label.m_layout;
    if (colorized) {
        SplitTaggedText(text, kParagraphSeparators, layout.paragraphs, layout.plainParagraphs, TRIM_NONE);
    } else {
        SplitText(text, kParagraphSeparators, layout.paragraphs, TRIM_NONE);
        layout.plainParagraphs = layout.paragraphs;
    }
}

// Fills each line word by word. The tagged words build the line while the plain ones give the
// widths, so both lists must match index by index. Flag 0 marks a line closed because more would
// not fit, 1 the last line of a paragraph.
void Strategy::Wrap(Label& label) {
    PlainLayout& layout = label.m_layout;
    Font& font = *label.m_font;
    const FormatSettings& s = label.m_settings;
    const int space = Width(font, " ", s.kerning);
    std::string line;
    std::string plain;
    std::vector<int> wordWidths;
    for (const std::string& paragraph : layout.paragraphs) {
        SplitTaggedText(paragraph, " ", layout.words, layout.plainWords, TRIM_RIGHT);
        wordWidths.clear();
        for (const std::string& word : layout.plainWords) wordWidths.push_back(Width(font, word, s.kerning));
        line.clear();
        plain.clear();
        int plainWidth = 0;
        for (std::size_t i = 0; i < layout.words.size(); ++i) {
            line.append(layout.words[i]).push_back(' ');
            plain.append(layout.plainWords[i]).push_back(' ');
            plainWidth += wordWidths[i] + space;
            // The next word is tested with its own trailing space. With width 60, words of 20 and
            // a space of 5, two words make 50 and a third would make 75, so the line closes after
            // the second.
            const int next = (i + 1 < layout.words.size() ? wordWidths[i + 1] : 0) + space;
            if (plainWidth + next > s.width) {
                layout.lines.push_back(line);
                layout.flags.push_back(0);
                line.clear();
                plain.clear();
                plainWidth = 0;
            }
        }
        layout.lines.push_back(line);
        layout.flags.push_back(1);
    }
}

// Cuts a line that is too wide into pieces that fit and puts the remainder in front of the
// following line, which is then measured in its turn. With width 35 and characters of 10, eight
// letters and a space give two pieces of three letters and a remainder of two letters and the
// space.
void Strategy::BreakWords(Label& label) {
    PlainLayout& layout = label.m_layout;
    Font& font = *label.m_font;
    const FormatSettings& s = label.m_settings;
    // A label no wider than the widest character gets no lines at all, so nothing is drawn and the
    // line count is 0.
    if (s.width <= font.GetMaxCharWidth()) {
        layout.lines.clear();
        layout.flags.clear();
        return;
    }
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < layout.lines.size();) {
        std::string rest = layout.lines[i];
        pieces.clear();
        // A piece gives up at least one character and keeps at least one, so the remainder shrinks
        // each round and the loop ends.
        while (Width(font, rest, s.kerning) > s.width && CharacterCount(rest) > 1) {
            std::string piece = rest;
            while (Width(font, piece, s.kerning) > s.width && CharacterCount(piece) > 1)
                piece.resize(LastCharacterStart(piece));
            rest.erase(0, piece.size());
            pieces.push_back(std::move(piece));
        }
        // A line that fits, or one character wider than the label, stands as it is.
        if (pieces.empty()) {
            ++i;
            continue;
        }
        const auto at = static_cast<std::ptrdiff_t>(i);
        layout.lines.erase(layout.lines.begin() + at);
        layout.flags.erase(layout.flags.begin() + at);
        layout.lines.insert(layout.lines.begin() + at, pieces.begin(), pieces.end());
        // Lines and flags must change together. Flag 1 keeps justified alignment from stretching
        // the pieces.
        layout.flags.insert(layout.flags.begin() + at, pieces.size(), 1);
        i += pieces.size();
        if (rest.empty()) continue;
        if (i == layout.lines.size()) {
            layout.lines.emplace_back();
            layout.flags.push_back(0);
        }
        layout.lines[i].insert(0, rest);
    }
}

void Strategy::Place(Label& label) {
    PlainLayout& layout = label.m_layout;
    const FormatSettings& s = label.m_settings;
    const bool colorized = label.GetBool(LabelIds().colorized);
    layout.lineCount = static_cast<int>(layout.lines.size());
    const Rect position = label.GetAbsolutePosition();
    layout.x0 = position.x;
    layout.y0 = position.y;
    layout.bottom = position.y + s.height;
    layout.spaceAdvance.assign(layout.lines.size(), -1);
    const int pitch = label.m_font->GetHeight() + s.spacing;
    // A negative offset or pitch shows the text from its first line.
    layout.firstVisibleLine = pitch > 0 ? std::max(label.m_scrollOffset / pitch, 0) : 0;
    // The part of the offset that is not a whole line. With a pitch of 20 and an offset of 50, two
    // lines are skipped and 10 remains, by which Draw moves the text up.
    layout.scrollRemainder = label.m_scrollOffset - layout.firstVisibleLine * pitch;

    layout.plainLines = layout.lines;
    if (colorized)
        for (std::string& line : layout.plainLines) StripTags(line);
    layout.startX.clear();
    for (int k = layout.firstVisibleLine; k < layout.lineCount; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const int flag = index < layout.flags.size() ? layout.flags[index] : 1;
        layout.startX.push_back(StartX(label, layout.plainLines[index], flag, layout.spaceAdvance[index]));
    }
}

int Strategy::StartX(Label& label, const std::string& plain, int flag, int& spaceAdvance) {
    const PlainLayout& layout = label.m_layout;
    const FormatSettings& s = label.m_settings;
    Font& font = *label.m_font;
    switch (s.align) {
        case TAL_RIGHT:
            return layout.x0 + s.width - Width(font, plain, s.kerning);
        case TAL_CENTER:
            return layout.x0 + (s.width - Width(font, plain, s.kerning)) / 2;
        case TAL_WIDTH: {
            const auto spaces = static_cast<int>(std::count(plain.begin(), plain.end(), ' '));
            // Shares the free width among the spaces. Width 200, a text of 180 and four spaces of
            // 5 give (200 + 20 - 180) / 4 = 10 for each space. A line without spaces would divide
            // by zero and keeps the -1 set by Place.
            if (flag == 0 && spaces > 0)
                spaceAdvance = (s.width + spaces * Width(font, " ", 0) - Width(font, plain, 0)) / spaces;
            return layout.x0;
        }
        default:
            return layout.x0;
    }
}

// The base colour moves only once the effect is finished; while it runs, each call blends with the
// same base and not with the last blended result.
void Strategy::ResolveColour(Label& label) {
    const std::string name = label.GetString(LabelIds().fontColor);
    const auto colour = static_cast<uint32_t>(Dwcolors::LookUpColor(name));
    if (label.IsEffectFinished())
        label.m_currentColour = label.m_baseColour = colour;
    else
        label.m_currentColour =
            FadedColour(colour, label.m_baseColour, label.FadeFactor(label.GetEffectProgress()));
}

int Strategy::GetTextHeight(Label& label) {
    if (!label.m_font) return 0;
    return (label.m_font->GetHeight() + label.GetInt(LabelIds().spacing)) * label.m_layout.lineCount;
}

std::string Strategy::Crop(Label& label, const std::string& text) {
    Font& font = *label.m_font;
    const FormatSettings& s = label.m_settings;
    if (s.width < 3 * Width(font, " ", 0) || Width(font, text, s.kerning) < s.width) return text;
    if (CharacterCount(text) <= 3) return text + "...";
    std::string cropped = text;
    while (Width(font, cropped, s.kerning) > s.width) {
        // The search runs from the end and the cut falls before the character found, so every
        // round shortens the text. "Save game, then quit" becomes "Save game, then", then "Save
        // game,", then "Save game", as far as the width demands.
        const auto breaking = std::find_if(cropped.rbegin(), cropped.rend(), IsCropBreak);
        if (breaking == cropped.rend()) {
            while (Width(font, cropped, s.kerning) > s.width && CharacterCount(cropped) > 3)
                cropped.resize(LastCharacterStart(cropped));
            return cropped;
        }
        cropped.resize(static_cast<std::size_t>(cropped.rend() - breaking) - 1);
    }
    return cropped + "...";
}

void Strategy::Draw(Label& label) {
    Font* font = label.m_font;
    if (!font) return;
    const PlainLayout& layout = label.m_layout;
    const FormatSettings& s = label.m_settings;
    const LabelPropertyIds& ids = LabelIds();
    const bool colorized = label.GetBool(ids.colorized);
    const int dx = s.borders[0] + s.textDx;
    const int dy = s.borders[1] + s.textDy;
    ColoredTextPainter& painter = label.m_painter;

    // Only the first line is drawn on this path. Its start is worked out again because the cropped
    // text may have another width, and flag 1 keeps it unstretched.
    if (!s.wordWrap && !layout.lines.empty() && label.GetBool(ids.cropText)) {
        // A colorized line that has to be cut is cut and drawn without its tags: a cut may not
        // fall inside a tag.
        const std::string& plain = layout.plainLines.front();
        const std::string cropped = Crop(label, plain);
        int unused = -1;
        const Point position{StartX(label, cropped, 1, unused) + dx, layout.y0 + dy - layout.scrollRemainder};
        painter.SetColor(label.m_currentColour);
        if (colorized && cropped == plain)
            painter.DrawColored(layout.lines.front(), label.m_currentColour, *font, position, s.kerning, -1);
        else
            painter.Draw(cropped, *font, position, label.m_currentColour, s.kerning, -1);
        return;
    }

    const int height = font->GetHeight();
    const int pitch = height + s.spacing;
    int y = layout.y0;
    uint32_t colour = label.m_currentColour;
    for (int k = layout.firstVisibleLine; k < layout.lineCount; ++k) {
        const auto index = static_cast<std::size_t>(k);
        painter.SetColor(label.m_currentColour);
        const Point position{layout.startX[index - static_cast<std::size_t>(layout.firstVisibleLine)] + dx,
                             y + dy - layout.scrollRemainder};
        // The colour returned for one line is the starting colour of the next, so it carries on
        // across a wrap.
        if (colorized)
            colour = painter.DrawColored(layout.lines[index], colour, *font, position, s.kerning,
                                         layout.spaceAdvance[index]);
        else
            painter.Draw(layout.lines[index], *font, position, label.m_currentColour, s.kerning,
                         layout.spaceAdvance[index]);
        y += pitch;
        // The next line is drawn only if it fits whole. With height 16, pitch 20 and a label 60
        // high, unscrolled, lines start at 0, 20 and 40, and the one at 60 is left out. The first
        // visible line is drawn before this test, however low the label is.
        if (y + height > layout.bottom + layout.scrollRemainder) break;
    }
}

}  // namespace GUI
