#pragma once
// A fixture for the entity sounds: the unit fixture (kingdoms "red" and "blue", units and buildings
// registered) with the sound logic registered and a ready scene loaded through the scene manager
// (so sounds stop when told), the sample's catalogue installed and the scene valid for sounds; the
// local generator from a known state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Sound/RegisterSound.h"
#include "Game/Sound/eSound.h"
#include "SampleSounds.h"
#include "engine/core/Random.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"

namespace SoundTest {

class EntitySoundFixture : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Game::RegisterSound();
        xScene::eManager manager(xScene::eManager::MODE_LOAD);
        manager.Prepare(xScene::eLocation());
        ASSERT_TRUE(manager.Process());
        sounds = std::make_unique<SampleSounds>();
        ASSERT_TRUE(sounds->mounted) << "TARVANE_SAMPLE_DATA is not set";
        xRnd::Reset();
        AddKingdoms({"red", "blue"});
    }
    void TearDown() override {
        xScene::Close();
        sounds.reset();
        UnitFixture::TearDown();
    }
    // `count` scene quants of `ms` each (the scene advances the game clock).
    static void Play(int count, unsigned ms = 100) {
        for (int i = 0; i < count; ++i) xScene::eScene::the->Quant(ms);
    }
    static Game::Sound::SoundGroup* GroupOf(const xEntity::eEntity* entity) {
        const Game::Sound::eSound* sound = Game::Sound::eSound::GetGroup(entity);
        return sound ? sound->Group() : nullptr;
    }
    static std::vector<std::string> Playing() { return SampleSounds::Playing(); }

    std::unique_ptr<SampleSounds> sounds;
};

}  // namespace SoundTest
