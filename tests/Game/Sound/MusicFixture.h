#pragma once
// The music player as the start-up leaves it (the engine's four channels, the sample ducking
// table, the options' volumes), installed as the application's, with the sound update driven by
// hand: Run sends 10018 every `dt` seconds of the time given.
#include "Game/Sound/DuckingMixer.h"
#include "Game/Sound/LogLogic.h"
#include "Game/Sound/VoiceNotifier.h"
#include "Game/Sound/ZQMusic.h"
#include "SoundTestSupport.h"
#include "engine/core/Event.h"
#include "engine/dda/RegisterOptions.h"
#include "engine/dda/Options.h"
#include "engine/scene/SceneEvents.h"

namespace SoundTest {

class MusicFixture : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        eOptions::ResetForTests();
        xDda::RegisterOptions();
        Game::Sound::VoiceNotifier::Instance().Reset();
        Game::Sound::LogLogic::Instance().Reset();
        Game::Sound::DuckingMixer::SetFadeTimes(0.1f, 0.1f);
        mixer = std::make_unique<Game::Sound::DuckingMixer>();
        music = std::make_unique<Game::Sound::ZQMusic>();
        Game::Sound::DuckingMixer::SetInstance(mixer.get());
        Game::Sound::ZQMusic::SetInstance(music.get());
        music->Init(mixer.get());
    }
    void TearDown() override {
        music.reset();
        Game::Sound::DuckingMixer::SetInstance(nullptr);
        mixer.reset();
        Game::Sound::VoiceNotifier::Instance().Reset();
        Game::Sound::LogLogic::Instance().Reset();
        eOptions::ResetForTests();
        SoundFixture::TearDown();
    }
    // Sound updates of `dt` seconds for `seconds`.
    static void Run(float seconds, float dt = 0.01f) {
        eQuantImpl::delta = dt;
        for (int steps = static_cast<int>(seconds / dt + 0.5f); steps > 0; --steps) eEvent(xScene::EV_SOUND_UPDATE).Send();
    }
    Game::Sound::MusicChannel& Channel(const char* tag) { return *music->FindChannel(eTag(tag)); }
    // The file playing on an engine channel, or "".
    std::string Playing(const char* channel) {
        for (const auto& track : Manager().Tracks())
            if (track.channel == eTag(channel)) return track.file;
        return {};
    }
    int TrackHandle(const char* channel) {
        for (const auto& track : Manager().Tracks())
            if (track.channel == eTag(channel)) return track.handle;
        return -1;
    }

    std::unique_ptr<Game::Sound::DuckingMixer> mixer;
    std::unique_ptr<Game::Sound::ZQMusic> music;
};

}  // namespace SoundTest
