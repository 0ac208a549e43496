// libFuzzer target: a hint panel's settings file, read as the panel reads it. Any bytes end in the
// settings or in EFormat, never in a crash, a hang or another exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/gui/interface/windows/frames/HintPanel.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto reader = xIo::xSdl::eReader::FromText(std::string(reinterpret_cast<const char*>(data), size), "/set/fuzz.set");
    Game::Ui::HintSettings settings;
    try {
        Game::Ui::ReadHintSettings(reader, settings);
    } catch (const xIo::xSdl::EFormat&) {
    }
    return 0;
}
