#pragma once
// The fixture of the scene-wide managers of the world model: the unit fixture (a scene with its
// kingdoms, units, buildings and their observers) with the world model's scene extenders too.
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "engine/core/SetRegistry.h"

namespace WorldModelTest {

class WorldManagersFixture : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        xSet::ResetAll();
        Game::RegisterSceneExtenders();
        OpenScene();
    }
    void TearDown() override {
        UnitFixture::TearDown();
        xSet::ResetAll();
    }
};

}  // namespace WorldModelTest
