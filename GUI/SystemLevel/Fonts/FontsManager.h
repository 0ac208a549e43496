#pragma once
// The fonts by name, read from "fonts.xml": a textures document (see
// GUI::TextureResourceManager) whose entries also carry a "baseline" (float, 0 when missing).
// Names are upper-cased when entered and when looked up.
//
// The manager also holds the fonts' code page: the single-byte code page whose bytes 32 to 255
// the glyphs are (1251 unless told otherwise).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "GUI/GUIUtils/ProcessInstance.h"
#include "GUI/SystemLevel/Fonts/Font.h"

namespace GUI {

class IFileStreamProvider;

// One per process (Instance), made on first use; ResetForTests deletes it with all it holds.
class FontsManager : public ProcessInstance<FontsManager> {
public:

    // Loads the file's texture resources, then makes one font per entry in place of all fonts
    // held before. False, logged as "Failed loaded fonts!", when the textures document fails. A
    // missing "name" throws TXML::EValueNotFound.
    bool LoadFonts(const std::string& fileName, IFileStreamProvider* provider);
    // The font of the name (any letter case). An empty name fails the check "Font name is empty",
    // an unknown one is logged and fails "Font not found.\r\nSee log for details"; null when the
    // check is dismissed.
    Font* GetFont(const std::string& font_name);
    // The font of the name (any letter case), or null, without a check: for names that come
    // with text (the tagged-text markup of captions, which players may write).
    Font* FindFont(const std::string& font_name) const;
    // Takes the font under the upper-cased name when that name is free and answers it; otherwise
    // answers the font already there and the caller keeps the one it gave.
    Font* RegisterFont(Font* font, const std::string& name);

    // Only the single-byte code pages 1251, 1252 and -7 (Western); false for any other, and the
    // code page stays.
    bool SetCodePage(int codePage);
    int GetCodePage() const { return m_codePage; }
    // One byte of the fonts' code page per character of the UTF-8 text ('?' for a character the
    // page lacks).
    std::string ToGlyphBytes(std::string_view utf8) const;
    unsigned char ToGlyphByte(char32_t character) const;

private:
    std::map<std::string, std::unique_ptr<Font>> m_fonts;
    int m_codePage = 1251;
};

}  // namespace GUI
