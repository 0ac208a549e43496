/*
 * Measures and draws text with the glyph rectangles of a texture resource. UTF-8 text becomes
 * bytes of the fonts' code page through FontsManager, and each byte gives a glyph index that
 * serves both the width and the drawn quad. The constructors find or add the resource and take the
 * line height from it. Glyph widths are cached on first use, and a font made by name alone gets
 * its render texture when EnsureTexture is called, at the latest in Draw.
 */
#include "GUI/SystemLevel/Fonts/Font.h"

#include <algorithm>

#include "GUI/GUIUtils/ResourceKey.h"
#include "GUI/SystemLevel/Fonts/FontsManager.h"
#include "GUI/SystemLevel/Interfaces/RenderInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "GUI/SystemLevel/ResourceSystem/PlainResource.h"
#include "GUI/SystemLevel/ResourceSystem/TextureResourceManager.h"
#include "StdLibrary/Std/Assert.h"

namespace GUI {
namespace {

// GlyphIndex answers 0 to 224, so its results always fit the cache.
constexpr int kGlyphCacheSize = 1024;

// A glyph's size in whole pixels.
Size GlyphSize(const PlainResource& plain, int glyph) {
    const PixelSize size = plain.GetPixelSize(plain.GetTUV(glyph));
    return Size{static_cast<int>(size.width), static_cast<int>(size.height)};
}

}  // namespace

Font::Font(const std::string& name, float baseline)
    : m_name(ResourceKey(name)), m_baseline(baseline), m_glyphWidths(kGlyphCacheSize, -1) {
    m_resource = TextureResourceManager::Instance().Find(m_name);
    if (!m_resource) {
        GUI_WRITE_ERR("Resource not exists:  " + m_name);
        AssertEx(false, "Resource not exists.\r\nSee log for details");
        // The object stays usable without a resource: its height and glyph widths are 0 and Draw
        // returns false.
        return;
    }
    MeasureLineHeight();
}

Font::Font(const std::string& name, float baseline, const ImageData& picture, const std::vector<PixelRect>& rects)
    : m_name(ResourceKey(name)), m_baseline(baseline), m_glyphWidths(kGlyphCacheSize, -1) {
    // With the texture set here, EnsureTexture does not ask for one by the resource's file.
    m_renderTexture = System::GetRender()->CreateTexture(m_name, picture);
    m_resource = TextureResourceManager::Instance().AddFromData(m_name, Size{picture.width, picture.height}, rects);
    MeasureLineHeight();
}

void Font::MeasureLineHeight() {
    const PlainResource* plain = GetTUVData();
    if (!plain) {
        GUI_WRITE_ERR("Cannot get plain resource for  " + m_name);
        return;
    }
    // Heights are held at 0 or more before the cast, since a negative one would turn into a huge
    // unsigned line height.
    for (int glyph = 0; glyph < plain->GetTUVCount(); ++glyph)
        m_lineHeight = std::max(m_lineHeight, static_cast<unsigned int>(std::max(GlyphSize(*plain, glyph).height, 0)));
}

int Font::GlyphIndex(unsigned char byte) {
    // Bytes 33 to 255 give 1 to 223, for example 'A' (65) gives 33, and byte 0 takes the next
    // index, 224.
    if (byte == 0) return 224;
    if (byte <= 32) return 0;
    return byte - 32;
}

PlainResource* Font::GetTUVData() const { return m_resource ? m_resource->plainResource : nullptr; }

int Font::GlyphWidthAt(int glyph) {
    int& width = m_glyphWidths[static_cast<size_t>(glyph)];
    // -1 marks a glyph not measured yet; without rectangles a 0 is stored and kept.
    if (width == -1) {
        const PlainResource* plain = GetTUVData();
        width = plain ? GlyphSize(*plain, glyph).width : 0;
    }
    return width;
}

int Font::GlyphWidth(char32_t character) {
    return GlyphWidthAt(GlyphIndex(FontsManager::Instance().ToGlyphByte(character)));
}

int Font::WidestCapital() {
    if (m_widestCapital == -1) {
        int widest = 0;
        // The letters are ASCII, which ToGlyphByte returns unchanged, so the cached result holds
        // for whichever code page is set.
        for (char32_t letter = 'A'; letter <= 'Y'; ++letter) widest = std::max(widest, GlyphWidth(letter));
        m_widestCapital = widest;
    }
    return m_widestCapital;
}

std::string Font::GlyphBytes(std::string_view text, int count) {
    std::string bytes = FontsManager::Instance().ToGlyphBytes(text);
    // The cut comes after the conversion, so that it counts characters: two Cyrillic letters are
    // four bytes of UTF-8 but two here.
    if (count >= 0 && static_cast<size_t>(count) < bytes.size()) bytes.resize(static_cast<size_t>(count));
    return bytes;
}

int Font::TextWidth(std::string_view text, int count, int spacing, bool password) {
    if (count <= 0) return 0;
    const std::string bytes = GlyphBytes(text, count);
    // Spacing follows the last character too: three characters with spacing 1 and a '*' 6 wide
    // give 3 * (1 + 6) = 21.
    if (password) return static_cast<int>(bytes.size()) * (spacing + GlyphWidth(U'*'));
    int width = 0;
    for (const char byte : bytes) width += spacing + GlyphWidthAt(GlyphIndex(static_cast<unsigned char>(byte)));
    return width;
}

int Font::TextWidth(std::string_view characters, int spacing, bool password) {
    // The UTF-8 byte count is never less than the character count, so nothing is cut off.
    return TextWidth(characters, static_cast<int>(characters.size()), spacing, password);
}

bool Font::EnsureTexture() {
    if (!m_renderTexture && m_resource) m_renderTexture = System::GetRender()->GetTexture(m_resource->textureFile);
    return m_renderTexture != nullptr;
}

bool Font::Draw(const Point& position, std::string_view text, uint32_t colour, int spacing, int spaceWidth,
                bool password) {
    const PlainResource* plain = GetTUVData();
    if (!plain) return false;
    if (text.empty()) return true;
    EnsureTexture();
    RenderInterface& render = *System::GetRender();
    render.ClearQuadBuffer();

    const int passwordGlyph = GlyphIndex(FontsManager::Instance().ToGlyphByte(U'*'));
    const auto top = static_cast<float>(position.y);
    int pen = position.x;
    for (const char byte : GlyphBytes(text, -1)) {
        const int glyph = password ? passwordGlyph : GlyphIndex(static_cast<unsigned char>(byte));
        // Glyph 0 also stands for bytes 1 to 31, so those are stretched like a space. TextWidth
        // knows nothing of spaceWidth and matches the drawn width only when this is -1 or equals
        // the glyph's own width.
        const int advance = spaceWidth != -1 && glyph == 0 ? spaceWidth : GlyphWidthAt(glyph);
        const auto height = static_cast<float>(GlyphSize(*plain, glyph).height);
        const auto left = static_cast<float>(pen);
        render.BufferQuad(plain->GetTUV(glyph), RectCorners::Box(left, top, left + static_cast<float>(advance), top + height));
        pen += advance + spacing;
    }
    render.DrawQuadBuffer(m_renderTexture, Color::FromPacked(colour), false);
    return true;
}

bool IsBreakCharacter(char32_t character) { return character == 9 || character == 10 || character == 13; }

}  // namespace GUI
