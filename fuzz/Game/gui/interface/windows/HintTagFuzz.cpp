// libFuzzer target: a control's "tag" parsed for its hint texts, as the hint panel parses it (tags
// may carry texts other players chose). Any bytes end in a hint whose texts are pieces of the tag,
// never in a crash or a hang; a hint reported as given is never empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Game/gui/interface/windows/frames/HintPanel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string tag(reinterpret_cast<const char*>(data), size);
    Game::Ui::HintContent content;
    const bool given = Game::Ui::ParseHintTag(tag, content);
    if (given && content.Empty()) std::abort();
    for (const std::string* text : {&content.name, &content.hotkey, &content.about, &content.extra, &content.state})
        if (text->size() > tag.size() || (!text->empty() && tag.find(*text) == std::string::npos)) std::abort();
    return 0;
}
