#pragma once
// A bitmap font: a texture resource whose rectangles are the glyphs of the bytes 32 to 255 of one
// single-byte code page, in code order. Text is UTF-8; each character is drawn with the glyph of
// its byte in the fonts' code page (GUI::FontsManager::GetCodePage, 1251 unless told otherwise),
// and a character that page lacks with the glyph of '?'. Counts are characters, never bytes.
//
// Glyph index of a byte: 0 → 224; 1 to 32 → 0 (the space); 33 to 255 → byte − 32.
//
// The controls' names for the same operations: GetTextWidth and GetRangeWidth (TextWidth),
// GetCharWidth (GlyphWidth), GetMaxCharWidth (WidestCapital), GetGlyphTable (GetTUVData).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "GUI/GUIUtils/Point.h"
#include "GUI/SystemLevel/Interfaces/RenderTypes.h"
#include "GUI/SystemLevel/ResourceSystem/TUV.h"

namespace GUI {

class PlainResource;
class TextureInterface;
struct TextureResource;

class Font {
public:
    // The font of the texture resource of that name. A name with no texture resource is logged
    // and fails the check "Resource not exists.\r\nSee log for details"; a resource without
    // rectangles is only logged, and the font then draws nothing.
    Font(const std::string& name, float baseline);
    // A font whose picture the render interface makes from the pixels and whose glyph
    // rectangles are given in pixels of that picture.
    Font(const std::string& name, float baseline, const ImageData& picture, const std::vector<PixelRect>& rects);

    const std::string& GetName() const { return m_name; }
    int GetBaseline() const { return static_cast<int>(m_baseline); }
    // The greatest glyph height: the height of a line.
    int GetHeight() const { return static_cast<int>(m_lineHeight); }

    // The width of the character's glyph in pixels.
    int GlyphWidth(char32_t character);
    // The width of the glyph of one byte of the fonts' code page (FontsManager::ToGlyphBytes).
    int GlyphByteWidth(unsigned char byte) { return GlyphWidthAt(GlyphIndex(byte)); }
    // The widest glyph of the capitals 'A' to 'Y'.
    int WidestCapital();
    // The first `count` characters, each followed by `spacing`; in password mode each counts as
    // '*'.
    int TextWidth(std::string_view text, int count, int spacing, bool password);
    // All characters of the range.
    int TextWidth(std::string_view characters, int spacing, bool password);
    // Obtains the render texture when it is missing; true when there is one.
    bool EnsureTexture();
    // The render texture EnsureTexture obtained; null before, or when there is none.
    TextureInterface* GetRenderTexture() const { return m_renderTexture; }
    // The glyph rectangles; null when the font has none.
    PlainResource* GetTUVData() const;

    // Draws one line with its top-left corner at the position, as one batch. A space's glyph is
    // stretched to `spaceWidth` unless that is -1; `spacing` follows every character. False when
    // the font has no glyph rectangles; an empty text draws nothing.
    bool Draw(const Point& position, std::string_view text, uint32_t colour, int spacing, int spaceWidth,
              bool password);

    int GetTextWidth(std::string_view text, int count, int spacing, bool password = false) {
        return TextWidth(text, count, spacing, password);
    }
    int GetRangeWidth(const char* first, const char* last, int spacing, bool password = false) {
        return TextWidth(std::string_view(first, static_cast<size_t>(last - first)), spacing, password);
    }
    int GetCharWidth(char32_t character) { return GlyphWidth(character); }
    int GetMaxCharWidth() { return WidestCapital(); }
    PlainResource* GetGlyphTable() const { return GetTUVData(); }

    static int GlyphIndex(unsigned char byte);

private:
    void MeasureLineHeight();
    // The width of a glyph by index, cached.
    int GlyphWidthAt(int glyph);
    // The glyph bytes of the first `count` characters (all for a negative count).
    static std::string GlyphBytes(std::string_view text, int count);

    std::string m_name;
    TextureResource* m_resource = nullptr;
    TextureInterface* m_renderTexture = nullptr;
    float m_baseline = 0.0f;
    unsigned int m_lineHeight = 0;
    int m_widestCapital = -1;
    std::vector<int> m_glyphWidths;
};

// Tab, line feed and carriage return.
bool IsBreakCharacter(char32_t character);

}  // namespace GUI
