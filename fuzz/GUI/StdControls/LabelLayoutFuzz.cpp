// libFuzzer target: any caption a label is given (texts of window files and localization, and
// what players type or peers send: names, chat) is laid out and drawn without a crash, a hang or
// a cut inside an encoded character, whatever the label's settings. The first six bytes choose
// the settings, the rest is the caption:
//   0  bit 0 "word_wrap", bit 1 "colorized", bit 2 "crop_text", bits 3-5 "text_align" (0 to 7)
//   1  "width" (value x 2 - 16)      2  "spacing" (signed)     3  "kerning" (signed, / 16)
//   4  scroll offset (signed x 4)    5  "max_text_length" (signed)
// A plain wrapped layout must leave no line wider than the label but single characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "GUI/GUIUtils/TextCharacters.h"
#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/RegisterStandardComponentClasses.h"
#include "GUI/StdControls/TextAlign.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Fonts/Font.h"
#include "tests/support/InterfaceText.h"

namespace {

constexpr std::size_t kSettings = 6;

void SetUp() {
    static const bool done = [] {
        GUI::RegisterStandardComponentClasses();
        GUI::Application::Instance().InitComponentClasses();
        TestSupport::SetUpInterfaceText();
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetUp();
    if (size < kSettings) return 0;
    const auto signedByte = [&](std::size_t i) { return static_cast<int>(static_cast<std::int8_t>(data[i])); };
    std::unique_ptr<GUI::BaseComponent> made(GUI::Application::Instance().CreateComponent("Label"));
    auto* label = dynamic_cast<GUI::Label*>(made.get());
    if (!label) std::abort();
    const bool wrap = (data[0] & 1) != 0;
    const bool colorized = (data[0] & 2) != 0;
    const int width = data[1] * 2 - 16;
    label->SetPropertyValue("font", "FIXED8");
    label->SetPropertyValue("word_wrap", wrap);
    label->SetPropertyValue("colorized", colorized);
    label->SetPropertyValue("crop_text", (data[0] & 4) != 0);
    label->SetPropertyValue("text_align", GUI::TextAlignToString((data[0] >> 3) & 7));
    label->SetPropertyValue("width", width);
    label->SetPropertyValue("height", 64);
    label->SetPropertyValue("spacing", signedByte(2));
    label->SetPropertyValue("kerning", signedByte(3) / 16);
    label->SetPropertyValue("max_text_length", signedByte(5));
    label->SetScrollOffset(signedByte(4) * 4);
    label->SetPropertyValue("caption",
                            std::string(reinterpret_cast<const char*>(data) + kSettings, size - kSettings));
    label->ApplyChanges();
    label->Draw(0.0f);
    label->GetTextHeight();

    GUI::Font& font = *label->GetFont();
    if (wrap && !colorized && width > font.GetMaxCharWidth() && signedByte(3) / 16 == 0)
        for (const std::string& line : label->GetLines())
            if (font.TextWidth(line, 0, false) > width && GUI::CharacterCount(line) > 1) std::abort();
    return 0;
}
