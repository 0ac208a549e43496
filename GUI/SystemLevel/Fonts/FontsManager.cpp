/*
 * Owns the fonts under upper-cased names and turns text into bytes of the code page their glyphs
 * follow. LoadFonts goes through the same file twice, first for the texture resources and then for
 * names and baselines, because the constructor of Font looks its resource up by name. Font in turn
 * calls back here for the conversion whenever it measures or draws text.
 */
#include "GUI/SystemLevel/Fonts/FontsManager.h"

#include <algorithm>

#include "GUI/GUIUtils/ResourceKey.h"
#include "GUI/GUIUtils/RequiredAttributes.h"
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "GUI/SystemLevel/ResourceSystem/TextureResourceManager.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/platform/CodePage.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace GUI {
namespace {

bool IsAscii(std::string_view text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

bool FontsManager::LoadFonts(const std::string& fileName, IFileStreamProvider* provider) {
    if (!TextureResourceManager::Instance().LoadResourceXML(fileName, provider)) {
        GUI_WRITE_ERR("Failed loaded fonts!");
        return false;
    }
    // Font pointers handed out earlier end here, even if opening the document or reading an entry
    // fails afterwards.
    m_fonts.clear();
    TXML::Document document;
    if (!provider->OpenTXML(document, fileName, TXML::Document::FormatAuto)) return false;
    const TXML::Node& root = document.GetRoot();
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        const TXML::Node& entry = root.GetNode(i);
        const std::string name = ResourceKey(RequiredString(entry, "name"));
        const float baseline = entry.GetAttrFloat("baseline", 0.0f);
        // A later entry with the same upper-cased name replaces the earlier font.
        m_fonts[name] = std::make_unique<Font>(name, baseline);
    }
    return true;
}

Font* FontsManager::GetFont(const std::string& font_name) {
    AssertEx(!font_name.empty(), "Font name is empty");
    if (font_name.empty()) return nullptr;
    const auto found = m_fonts.find(ResourceKey(font_name));
    if (found != m_fonts.end()) return found->second.get();
    GUI_WRITE_ERR("Font not found:  " + font_name);
    AssertEx(false, "Font not found.\r\nSee log for details");
    return nullptr;
}

Font* FontsManager::FindFont(const std::string& font_name) const {
    const auto found = m_fonts.find(ResourceKey(font_name));
    return found != m_fonts.end() ? found->second.get() : nullptr;
}

Font* FontsManager::RegisterFont(Font* font, const std::string& name) {
    const std::string key = ResourceKey(name);
    const auto found = m_fonts.find(key);
    if (found != m_fonts.end()) return found->second.get();
    // Ownership passes only here. The caller compares the answer with its own pointer to learn
    // whether the font was taken; a null font is not entered.
    if (font) m_fonts[key].reset(font);
    return font;
}

bool FontsManager::SetCodePage(int codePage) {
    if (codePage != xPlatform::CP_WINDOWS_1251 && codePage != xPlatform::CP_WINDOWS_1252 &&
        codePage != xPlatform::CP_WESTERN_ALIAS)
        return false;
    // Fonts cache widths by glyph index, not by character, so a change of code page leaves those
    // caches valid.
    m_codePage = codePage;
    return true;
}

std::string FontsManager::ToGlyphBytes(std::string_view utf8) const {
    // Both single-byte pages keep ASCII as it is.
    if (IsAscii(utf8)) return std::string(utf8);
    std::wstring wide;
    std::string bytes;
    // The text goes through wide characters: U+0416 is D0 96 in UTF-8 and the single byte C6 in
    // page 1251, which Font maps to glyph 198 - 32 = 166.
    xPlatform::MultiByteToWide(xPlatform::CP_UTF8, utf8, wide);
    xPlatform::WideToMultiByte(m_codePage, wide, bytes);
    return bytes;
}

unsigned char FontsManager::ToGlyphByte(char32_t character) const {
    if (character < 0x80) return static_cast<unsigned char>(character);
    std::string bytes;
    xPlatform::WideToMultiByte(m_codePage, std::wstring(1, static_cast<wchar_t>(character)), bytes);
    // A conversion that does not yield exactly one byte falls back to '?'.
    return bytes.size() == 1 ? static_cast<unsigned char>(bytes[0]) : '?';
}

}  // namespace GUI
