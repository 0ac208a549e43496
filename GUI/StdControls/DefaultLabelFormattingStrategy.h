#pragma once
// The plain layout every label starts with and keeps while "formatted_mode" is false.
//
// The caption (cut to "max_text_length", tabs as four spaces) is split into paragraphs at "|"
// and line feeds; with "word_wrap" each paragraph is wrapped at spaces, every word followed by
// one space (so lines keep a trailing space, which counts in right and centre alignment), and in
// plain mode words wider than the label are broken character by character. Lines are placed by
// "text_align" (right, centre, justified; the other values lay out like left). With "colorized"
// the lines keep their colour tags and are drawn by the label's painter; otherwise every tag is
// removed before splitting. An unwrapped first line is cropped with "..." when "crop_text" is on.
// All state lives in the label; the strategy only holds its name.
#include <string>

#include "GUI/StdControls/Label.h"

namespace GUI {

class Label::DefaultLabelFormattingStrategy : public TextFormattingStrategy {
public:
    DefaultLabelFormattingStrategy() : TextFormattingStrategy("DefaultLabelFormattingStrategy") {}

    bool Fits(Label&) override { return true; }
    bool Accepts(Label&, const std::string&) override { return true; }
    // The layout, then the colour; false, so a label user is never told.
    bool Format(Label& label, const std::string& text) override;
    void Draw(Label& label) override;
    // The next Format applies the offset the label stored.
    bool Scroll(Label&, int) override { return true; }
    void ForceFormat(Label&, const std::string&) override {}
    void SetAlpha(float) override {}
    // Line pitch times the line count; 0 without a font.
    int GetTextHeight(Label& label) override;

    // The text an unwrapped first line is drawn as: unchanged when it fits (or the label is
    // narrower than three spaces); otherwise cut before its last breaking character (punctuation
    // or white space, not ".") until it fits and followed by "..."; a text of three characters or
    // fewer just gets "..."; a text with nothing left to break at loses characters from its end
    // until it fits or three remain, without "...".
    static std::string Crop(Label& label, const std::string& text);

private:
    static void Paragraphs(Label& label, std::string text, bool colorized);
    static void Wrap(Label& label);
    static void BreakWords(Label& label);
    static void Place(Label& label);
    static void ResolveColour(Label& label);
    static int StartX(Label& label, const std::string& plain, int flag, int& spaceAdvance);
};

}  // namespace GUI
