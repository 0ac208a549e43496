#pragma once
// The sample's sound catalogue installed as the application's for the life of the object, with the
// sample data mounted and the scene-invalid flag cleared (the scene may sound), and what the
// current scene plays. Areas whose tests hear entity sounds use it beside their own fixtures.
#include <string>
#include <vector>

#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Sound/SceneValidListener.h"
#include "support/SampleData.h"
#include "engine/scene/Sound.h"

namespace SoundTest {

class SampleSounds {
public:
    SampleSounds() : mounted(TestSupport::MountSampleData()) {
        catalogue.InitLoad();
        Game::Sound::GlobalSoundDesc::SetInstance(&catalogue);
        Game::Sound::SoundSceneInvalid = false;
    }
    ~SampleSounds() {
        Game::Sound::GlobalSoundDesc::SetInstance(nullptr);
        Game::Sound::SoundSceneInvalid = true;
    }
    SampleSounds(const SampleSounds&) = delete;
    SampleSounds& operator=(const SampleSounds&) = delete;

    // The files the current scene plays, in the order they started ("buildings/tavern/people.wav",
    // the sound root left out).
    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        if (const auto* sounds = xScene::xSound::eSceneSound::Get())
            for (const auto& sound : sounds->Sounds()) names.push_back(sound.name.substr(sound.name.find('/', 1) + 1));
        return names;
    }

    Game::Sound::GlobalSoundDesc catalogue;
    bool mounted;
};

}  // namespace SoundTest
