#pragma once
// A ready, empty scene (loaded through the scene manager, so 13056 was sent) with the engine's
// scene extenders and the sound logic's registered.
#include "Game/Sound/RegisterSound.h"
#include "SoundTestSupport.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sound.h"

namespace SoundTest {

class SceneSoundFixture : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        xScene::eExtender::ResetRegistry();
        xScene::RegisterScene();
        Game::RegisterSound();
        LoadEmptyScene();
    }
    void TearDown() override {
        xScene::Close();
        xScene::xSound::SetScriptedLength(1000);
        SoundFixture::TearDown();
    }
    static void LoadEmptyScene() {
        xScene::eManager manager(xScene::eManager::MODE_LOAD);
        manager.Prepare(xScene::eLocation());
        ASSERT_TRUE(manager.Process());
    }
    static xScene::xSound::eSceneSound& SceneSound() { return *xScene::xSound::eSceneSound::Get(); }
};

}  // namespace SoundTest
