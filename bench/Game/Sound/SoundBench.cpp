// The sound logic's hot paths.
// - BM_GetPlayListParam: a sound description's look-up of its play list by name in a catalogue of
//   100, 1,000 and 10,000 play lists (each name looked up in turn, random entry as descriptions
//   ask); items per second is lookups per second, and the complexity fit gives the scale curve.
// - BM_SoundUpdate: one handling of the frame's sound update (10018) by the music player's four
//   channels (two playing, two waiting), the ducking mixer over the sample table and the voice
//   notifier and log logic; items per second is updates per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Game/Sound/DuckingMixer.h"
#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Sound/LogLogic.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/Sound/VoiceNotifier.h"
#include "Game/Sound/ZQMusic.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/Event.h"
#include "engine/core/GlobalModule.h"
#include "engine/core/QuantClock.h"
#include "engine/dda/RegisterOptions.h"
#include "engine/io/Repository.h"
#include "engine/scene/SceneEvents.h"

namespace {

std::string Name(int i) { return "playlist_" + std::to_string(i); }

// A catalogue of `count` play lists of three files each, written to a temporary sound folder.
void LoadCatalogue(Game::Sound::GlobalSoundDesc& catalogue, int count) {
    const auto folder = std::filesystem::temp_directory_path() / ("tarvane-sound-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        std::ofstream file(folder / "snd_playlists.xml");
        file << "<L><G>";
        for (int i = 0; i < count; ++i) {
            file << "<P><s_name>" << Name(i) << "</s_name>";
            for (int e = 0; e < 3; ++e) file << "<S><s_name>sfx/" << i << "_" << e << ".wav</s_name></S>";
            file << "</P>";
        }
        file << "</G></L>";
    }
    xIo::xRepository::Reset();
    xIo::xRepository::Mount(folder.string(), "/benchsound");
    xConsole::SetOutput(xConsole::GetDisplay(), nullptr);
    const std::string root = xAudio::sound_root;
    xAudio::sound_root = "/benchsound";
    catalogue.InitLoad();
    xAudio::sound_root = root;
    std::filesystem::remove_all(folder);
}

void BM_GetPlayListParam(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Game::Sound::GlobalSoundDesc catalogue;
    LoadCatalogue(catalogue, count);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(Name(i));
    Game::Sound::SoundDescParam param;
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue.GetPlayListParam(names[next], true, param));
        if (++next == names.size()) next = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetComplexityN(count);
}
BENCHMARK(BM_GetPlayListParam)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

void BM_SoundUpdate(benchmark::State& state) {
    xIo::xRepository::Reset();
    // The sample's tracks and ducking table (TARVANE_SAMPLE_DATA, as for the tests); without them
    // the channels wait and the mixer has no table.
    if (const char* sample = std::getenv("TARVANE_SAMPLE_DATA")) xIo::xRepository::Mount(sample, "/");
    xConsole::SetOutput(xConsole::GetDisplay(), nullptr);
    xAudio::RegisterAudio();
    GlobalCreate("app");
    xDda::RegisterOptions();
    Game::Sound::DuckingMixer mixer;
    Game::Sound::ZQMusic music;
    Game::Sound::DuckingMixer::SetInstance(&mixer);
    Game::Sound::ZQMusic::SetInstance(&music);
    music.Init(&mixer);
    Game::Sound::PlayDefault({eTag("/music/battle"), 0.1f, 0.1f});
    Game::Sound::PlayAmbience("/music/tavern");
    Game::Sound::VoiceNotifier::Instance().SetMessageKey("#adv_welcome", 1);
    eQuantImpl::delta = 0.016f;
    for (int i = 0; i < 10; ++i) eEvent(xScene::EV_SOUND_UPDATE).Send();
    for (auto _ : state) eEvent(xScene::EV_SOUND_UPDATE).Send();
    state.SetItemsProcessed(state.iterations());
    Game::Sound::ZQMusic::SetInstance(nullptr);
    Game::Sound::DuckingMixer::SetInstance(nullptr);
}
BENCHMARK(BM_SoundUpdate);

}  // namespace
