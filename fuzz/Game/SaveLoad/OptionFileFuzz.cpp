// libFuzzer target: a player's option file ("zq_options.set" in a profile folder) read into the
// options as the game reads one, by the rules of a player's file: the engine's video and audio
// values and the game's three groups. Any bytes end in values or in a refusal, never in a crash, a
// hang or an exception; a refused file changes no value, so the options store as they did before
// it (inputs replayed one after another: a refused file then a good one store as the good one
// alone); the volumes stay within 0 to 1 and the gamma within its range, and what was read is
// stored, read back and must store the same again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/SaveLoad/SoundOptions.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "engine/dda/RegisterOptions.h"
#include "engine/dda/Service.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/render/VideoOptions.h"
#include "fuzz/FuzzChecks.h"

namespace {

Game::ZQOptions& Options() {
    static Game::ZQOptions& options = [] () -> Game::ZQOptions& {
        xDda::RegisterOptions();
        xRender::RegisterVideoOptions();
        return Game::ZQOptions::Create();
    }();
    return options;
}

std::string Stored(Game::ZQOptions& options) {
    return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) {
        w.begb();
        xDda::xService::Store(options, w);
        w.endbl();
    });
}

bool Read(Game::ZQOptions& options, const std::string& text) {
    return xDda::xService::LoadText(options, text, "zq_options.set", true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::TrapBoxesAndCountIds();
    Game::ZQOptions& options = Options();
    const std::string before = Stored(options);
    if (!Read(options, std::string(reinterpret_cast<const char*>(data), size))) {
        FuzzSupport::Check(Stored(options) == before);
        return 0;
    }
    const Game::SoundOptions& sound = options.Sound();
    for (float volume : {sound.Master(), sound.Environment(), sound.Voice(), sound.Interface(), sound.Sfx(), sound.Music()})
        FuzzSupport::Check(volume >= 0.0f && volume <= 1.0f);
    float gamma = 0.0f;
    FuzzSupport::Check(Game::ZQOptions::Get("video/gamma", gamma));
    FuzzSupport::Check(gamma >= xRender::eVideoOptions::kLeastGamma && gamma <= xRender::eVideoOptions::kMostGamma);
    const std::string stored = Stored(options);
    FuzzSupport::Check(Read(options, stored));
    FuzzSupport::Check(Stored(options) == stored);
    return 0;
}
