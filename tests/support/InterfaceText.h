#pragma once
// Header-only, for benchmarks and fuzz targets of the interface's text code that run without the
// sample data: a font whose 224 glyphs are all 8 x 16 pixels (like the sample's "TEST8") and a
// colour table with red, white and black, made once per process.
//
//   TestSupport::SetUpInterfaceText();   // then FontsManager::GetFont("FIXED8") and the colours
//   TestSupport::SetUpTaggedText();      // the same, and tagged text in "FIXED8", white, lines 1.0
#include <memory>
#include <string>
#include <vector>

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/StdControls/TaggedText/TaggedTextSettings.h"
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "GUI/SystemLevel/Fonts/FontsManager.h"
#include "GUI/SystemLevel/ResourceSystem/PlainResourcesManager.h"
#include "StdLibrary/IO/MemoryStreamIn.h"

namespace TestSupport {

class InterfaceTextColours : public GUI::IFileStreamProvider {
public:
    std::unique_ptr<StdLib::IStreamIn> Open(const std::string&) override {
        return std::make_unique<StdLib::MemoryStreamIn>(static_cast<int>(Text().size()), Text().data());
    }
    bool Exists(const std::string&) override { return true; }
    void FindFiles(const std::string&, const std::string&, bool, std::vector<std::string>&) override {}

private:
    static const std::string& Text() {
        static const std::string text =
            "<Colors><Color name=\"red\" value=\"0xFFFF0000\"/><Color name=\"white\" value=\"0xFFFFFFFF\"/>"
            "<Color name=\"black\" value=\"0xFF000000\"/></Colors>";
        return text;
    }
};

inline void SetUpInterfaceText() {
    static const bool done = [] {
        GUI::PlainResourcesManager::Create(nullptr);
        std::vector<GUI::PixelRect> glyphs;
        for (int glyph = 0; glyph < 224; ++glyph) {
            const int x = (glyph % 16) * 8;
            const int y = (glyph / 16) * 16;
            glyphs.push_back(GUI::PixelRect{x, y, x + 8, y + 16});
        }
        const GUI::ImageData picture{128, 256, nullptr};
        GUI::FontsManager::Instance().RegisterFont(new GUI::Font("FIXED8", 12.0f, picture, glyphs), "FIXED8");
        static InterfaceTextColours colours;
        Dwcolors::ColorTable::Create("colors.xml", &colours);
        return true;
    }();
    (void)done;
}

// The tagged-text settings' default style "FIXED8" in white with lines 1.0 apart; the rest as
// before any file is read.
inline void SetUpTaggedText() {
    SetUpInterfaceText();
    GUI::TaggedText::TaggedTextSettings& settings = GUI::TaggedText::TaggedTextSettings::Instance();
    settings.style.face = "FIXED8";
    settings.style.colour = "white";
    settings.paragraph.lineInterval = 1.0f;
}

}  // namespace TestSupport
