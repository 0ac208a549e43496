// libFuzzer target: any caption of a label in tagged-text mode (window files and localization,
// and what players type or peers send: names, chat) is parsed through the guarded TinyXML entry,
// laid out, scrolled, moved, faded and drawn without a crash, a hang or runaway memory. The first
// four bytes choose the settings, the rest is the caption:
//   0  bit 0 "processStandardText", bit 1 debug frames
//   1  label "width" (value x 2 - 16)      2  scroll offset (signed x 4)
//   3  "maxTextLength" (value x 8)
// The faces "FIXED8" (8 x 16) and "NO_FONT" (none) and the colours red, white and black are known.
// Every line must fit its block but a line of one character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/RegisterStandardComponentClasses.h"
#include "GUI/StdControls/TaggedText/TaggedTextSettings.h"
#include "GUI/StdControls/TaggedTextFormattingStrategy.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "tests/support/InterfaceText.h"

namespace {

constexpr std::size_t kTaggedTextSettings = 4;

void SetUpTaggedText() {
    static const bool done = [] {
        GUI::RegisterStandardComponentClasses();
        GUI::Application::Instance().InitComponentClasses();
        TestSupport::SetUpTaggedText();
        return true;
    }();
    (void)done;
}

void CheckLines(const GUI::TaggedText::TextBlock& block) {
    for (const auto& line : block.GetLines())
        if (line->GetWidth() > block.GetBox().width && line->GetGlyphCount() > 1) std::abort();
    for (const auto& nested : block.GetNestedBlocks()) CheckLines(*nested);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetUpTaggedText();
    if (size < kTaggedTextSettings) return 0;
    GUI::TaggedText::TaggedTextSettings& settings = GUI::TaggedText::TaggedTextSettings::Instance();
    settings.processStandardText = (data[0] & 1) != 0;
    settings.debugDrawEnabled = (data[0] & 2) != 0;
    settings.maxTextLength = data[3] * 8;

    std::unique_ptr<GUI::BaseComponent> made(GUI::Application::Instance().CreateComponent("Label"));
    auto* label = dynamic_cast<GUI::Label*>(made.get());
    if (!label) std::abort();
    label->SetPropertyValue("formatted_mode", true);
    label->SetPropertyValue("can_be_outside", true);
    label->SetPropertyValue("width", data[1] * 2 - 16);
    label->SetPropertyValue("height", 64);
    label->SetPropertyValue("caption",
                            std::string(reinterpret_cast<const char*>(data) + kTaggedTextSettings, size - kTaggedTextSettings));
    label->ApplyChanges();
    label->SetScrollOffset(static_cast<std::int8_t>(data[2]) * 4);
    label->Draw(0.0f);
    label->SetPropertyValue("left", 7);
    label->Update(0.0f);
    label->GetFormattingStrategy()->SetAlpha(0.5f);
    label->Draw(0.0f);
    label->TextFits();
    label->ResetScroll();

    auto* strategy = dynamic_cast<GUI::TaggedTextFormattingStrategy*>(label->GetFormattingStrategy());
    if (!strategy) std::abort();
    for (const auto& block : strategy->GetTaggedText().GetBlocks()) CheckLines(*block);
    return 0;
}
