/*
 * Supplies shared character glyphs and measures them with the font of a given style or of the
 * context's current one.
 */
#include "GUI/StdControls/TaggedText/CharacterGlyph.h"

#include <array>
#include <memory>

#include "GUI/SystemLevel/Fonts/Font.h"

namespace GUI::TaggedText {

const CharacterGlyph* CharacterGlyph::Of(unsigned char code) {
    // Built whole on the first call; an unsigned char index cannot leave the 256 entries.
    static const std::array<std::unique_ptr<const CharacterGlyph>, 256> glyphs = [] {
        std::array<std::unique_ptr<const CharacterGlyph>, 256> made;
        // The counter is an int because an unsigned char would wrap to 0 before reaching 256.
        for (int byte = 0; byte < 256; ++byte) made[byte] = std::make_unique<CharacterGlyph>(static_cast<unsigned char>(byte));
        return made;
    }();
    return glyphs[code].get();
}

int CharacterGlyph::AdvanceIn(const GlyphContext::GlyphInfo& info) const {
    return info.font ? info.font->GlyphByteWidth(m_code) : 0;
}

int CharacterGlyph::GetHeight(GlyphContext& context) {
    const Font* font = context.Current().font;
    return font ? font->GetHeight() : 0;
}

int CharacterGlyph::GetBaseline(GlyphContext& context) {
    const Font* font = context.Current().font;
    return font ? font->GetBaseline() : 0;
}

}  // namespace GUI::TaggedText
