#pragma once
// One character of tagged text: a byte of the fonts' code page (FontsManager::ToGlyphBytes).
// There is one shared glyph per byte, made on first use and kept for the process, so that lines
// hold only pointers. Measures come from the font of the style at the context's position; a
// character whose style has no font measures 0. Lines draw their characters, so Draw does
// nothing here.
#include "GUI/StdControls/TaggedText/Glyph.h"

namespace GUI::TaggedText {

class CharacterGlyph : public Glyph {
public:
    // The shared glyph of the byte.
    static const CharacterGlyph* Of(unsigned char code);

    explicit CharacterGlyph(unsigned char code) : m_code(code) {}
    unsigned char GetCode() const { return m_code; }
    bool IsSpace() const { return m_code == ' '; }

    void Draw(GlyphContext&) override {}
    // The character's advance in the font, without kerning.
    int GetWidth(GlyphContext& context) override { return AdvanceIn(context.Current()); }
    int GetHeight(GlyphContext& context) override;
    int GetBaseline(GlyphContext& context) override;

    int AdvanceIn(const GlyphContext::GlyphInfo& info) const;

private:
    unsigned char m_code;
};

// The name the layout's other descriptions use.
using CharacterGlyhp = CharacterGlyph;

}  // namespace GUI::TaggedText
