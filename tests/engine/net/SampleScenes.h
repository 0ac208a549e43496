#pragma once
// What the loopback tests that load the sample level share: a clean repository with the sample
// mounted, fresh definitions and registries with the game's blocks passed over, no peers and the
// generators at their start. StartSampleScenes answers false when the sample cannot be mounted.
#include "engine/core/Random.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/io/Repository.h"
#include "engine/net/Loopback.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "support/GameBlockStandIns.h"
#include "support/SampleData.h"

namespace NetTest {

inline bool StartSampleScenes() {
    xIo::xRepository::Reset();
    if (!TestSupport::MountSampleData()) return false;
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    xEntity::ResetExtenderRegistry();
    xScene::eExtender::ResetRegistry();
    xScene::RegisterScene();
    TestSupport::RegisterGameBlockStandIns();
    Game::Multiplayer::Loopback::Reset();
    xRnd::Reset();
    return true;
}

inline void EndSampleScenes() {
    Game::Multiplayer::Loopback::Reset();
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    xRnd::Reset();
    xIo::xRepository::Reset();
}

}  // namespace NetTest
