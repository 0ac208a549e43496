// Reading one option through a group: the pending value when the group holds one, else the option
// service's (reported: reads per second of each, and the ratio of a service read to a pending
// read); and reading back one tab's worth of options the way the options window does every
// engine update - the video tab (six values), the sound tab (six volumes), the game tab (four
// switches) and the advanced video tab (eight values) - as a ratio to one service read.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Game/SaveLoad/GameSpecificOptions.h"
#include "Game/SaveLoad/SoundOptions.h"
#include "Game/SaveLoad/VideoOptions.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "engine/dda/RegisterOptions.h"
#include "engine/dda/Service.h"
#include "engine/render/VideoOptions.h"

namespace {

Game::ZQOptions& Options() {
    static Game::ZQOptions& options = []() -> Game::ZQOptions& {
        xDda::RegisterOptions();
        xRender::RegisterVideoOptions();
        return Game::ZQOptions::Create();
    }();
    return options;
}

// Seconds of one call of f, over n calls.
template <class F>
double SecondsPerCall(int n, F&& f) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
}

float ServiceRead() { return Options().Sound().GetOption<float>("zq_audio/music"); }

void BM_GetOptionFromTheService(benchmark::State& state) {
    Options().Sound().DropPending();
    for (auto _ : state) benchmark::DoNotOptimize(ServiceRead());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetOptionFromTheService);

void BM_GetOptionPending(benchmark::State& state) {
    Game::SoundOptions& sound = Options().Sound();
    sound.StoreOption("zq_audio/music", 0.25f);
    for (auto _ : state) benchmark::DoNotOptimize(sound.GetOption<float>("zq_audio/music"));
    state.SetItemsProcessed(state.iterations());
    const double pending = SecondsPerCall(20000, [&] { benchmark::DoNotOptimize(sound.GetOption<float>("zq_audio/music")); });
    sound.DropPending();
    const double service = SecondsPerCall(20000, [] { benchmark::DoNotOptimize(ServiceRead()); });
    state.counters["service_to_pending"] = service / pending;
}
BENCHMARK(BM_GetOptionPending);

// What each tab's read-back asks of the options (the controls' reads aside).
void ReadVideoTab() {
    Game::VideoOptions& video = Options().Video();
    video.StoreOption("screen/full_screen", false);
    video.SetOption("gamma", 1.2f);
    video.SetTextureQuality(1);
    video.StoreOption("shadow_quality", xRender::SQ_HIGH);
    video.StoreOption("screen/vertical_sync", false);
}

void ReadSoundTab() {
    Game::SoundOptions& sound = Options().Sound();
    for (const char* key : {"zq_audio/environment", "zq_audio/voice", "zq_audio/interface", "zq_audio/sfx", "zq_audio/music",
                            "zq_audio/master"})
        sound.SetOption(key, 0.5f);
}

void ReadGameTab() {
    Game::GameSpecificOptions& game = Options().GameSpecific();
    game.SetOption("healthbar_mode", Game::Ui::HBVM_OVER_CURSORS);
    game.SetOption("startup_video", true);
    game.SetOption("show_emotions", true);
    game.SetOption("auto_pause", true);
}

void ReadVideoAddTab() {
    Game::VideoOptions& video = Options().Video();
    video.StoreOption("grass", true);
    video.StoreOption("refraction", true);
    video.SetOption("glow", 0.5f);
    video.StoreOption("texture_filtering", xRender::TF_TRILINEAR);
    video.StoreOption("fx_quality", xParticleSystem::FX_HIGH);
    video.StoreOption("lights_quality", xRender::xLight::LQ_FULL);
    video.StoreOption("model_quality", 0);
    video.SetOption("screen/antialiasing/mode", static_cast<_D3DMULTISAMPLE_TYPE>(2));
}

void BM_TabReadBack(benchmark::State& state) {
    void (*const tabs[])() = {&ReadVideoTab, &ReadSoundTab, &ReadGameTab, nullptr, &ReadVideoAddTab};
    void (*const read)() = tabs[state.range(0)];
    for (auto _ : state) read();
    const double tab = SecondsPerCall(2000, read);
    Options().Sound().DropPending();
    const double one = SecondsPerCall(20000, [] { benchmark::DoNotOptimize(ServiceRead()); });
    state.counters["to_one_GetOption"] = tab / one;
    Options().Video().DropPending();
}
BENCHMARK(BM_TabReadBack)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->ArgName("tab");

// An options file of about `bytes` of keys the options do not have, with the player's gamma among
// them; `inGroup`: the keys stand inside the video group.
std::string UnknownKeysFile(std::size_t bytes, bool inGroup) {
    std::string text = inGroup ? "{\n{video\n{gamma 1.1}\n" : "{\n{video {gamma 1.1}}\n";
    for (int i = 0; text.size() < bytes; ++i) text += "{old_key_" + std::to_string(i) + " " + std::to_string(i) + "}\n";
    text += inGroup ? "}\n}\n" : "}\n";
    return text;
}

void BM_ReadOptionsFileOfUnknownKeys(benchmark::State& state) {
    const std::string text = UnknownKeysFile(static_cast<std::size_t>(state.range(0)) << 20, state.range(1) != 0);
    for (auto _ : state) {
        if (!xDda::xService::LoadText(Options(), text, "zq_options.set", true)) state.SkipWithError("the file was refused");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadOptionsFileOfUnknownKeys)
    ->ArgsProduct({{1, 4}, {0, 1}})
    ->ArgNames({"MB", "in_group"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// An options file of about `bytes` in one shape, the player's gamma first: 0 distinct keys the
// options do not have, 1 blocks nested ever deeper (past the reader's bound), 2 blocks nested 500
// deep one after another, 3 one string held by a key the options do not have.
std::string OptionsFileOfShape(std::size_t bytes, int shape) {
    std::string text = "{\n{video {gamma 1.1}}\n";
    switch (shape) {
        case 0:
            for (int i = 0; text.size() < bytes; ++i) text += "{old_key_" + std::to_string(i) + " " + std::to_string(i) + "}\n";
            break;
        case 1: {
            std::size_t open = 0;
            for (; text.size() < bytes / 2; ++open) text += "{old ";
            text += std::string(open, '}') + "\n";
            break;
        }
        case 2: {
            std::string nested;
            for (int i = 0; i < 500; ++i) nested += "{old ";
            nested += std::string(500, '}') + "\n";
            while (text.size() < bytes) text += nested;
            break;
        }
        default: text += "{notes \"" + std::string(bytes, 'x') + "\"}\n"; break;
    }
    return text + "}\n";
}

// Each shape is read, or refused, at a cost per byte that does not depend on it: reported as the
// bytes per second and whether the file was refused; the peak memory of one case is the process's
// (/usr/bin/time -v with --benchmark_filter naming it).
void BM_ReadOptionsFileOfShape(benchmark::State& state) {
    const std::string text = OptionsFileOfShape(static_cast<std::size_t>(state.range(0)) << 20, static_cast<int>(state.range(1)));
    bool loaded = false;
    for (auto _ : state) loaded = xDda::xService::LoadText(Options(), text, "zq_options.set", true);
    state.counters["refused"] = loaded ? 0 : 1;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadOptionsFileOfShape)
    ->ArgsProduct({{10}, {0, 1, 2, 3}})
    ->ArgNames({"MB", "shape"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
