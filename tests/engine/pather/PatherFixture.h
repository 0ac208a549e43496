#pragma once
// The sample mounted with the engine's scene extenders, the path network and the game's block
// stand-ins registered; levels are loaded from the sample ("single_missions/walk") or from texts
// written into a temporary folder mounted under "/map/test/".
#include <gtest/gtest.h>

#include <string>

#include "engine/entity/Definitions.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/io/Repository.h"
#include "engine/pather/Handle.h"
#include "engine/pather/Profile.h"
#include "engine/pather/RegisterPather.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "support/GameBlockStandIns.h"
#include "support/SampleData.h"
#include "support/TempFolder.h"

namespace PatherTest {

inline const char* WALK = "single_missions/walk";
// The walk map's ground and rectangle, with a pather block of the test's own.
inline std::string MapWith(const std::string& pather) {
    return "{clippers \"[auto]\" \"rect\" 0.0 0.0 64.0 64.0}\n{land {height 0.0}}\n" + pather + "\n";
}

class PatherFixture : public ::testing::Test {
protected:
    void SetUp() override {
        xIo::xRepository::Reset();
        ASSERT_TRUE(TestSupport::MountSampleData()) << "TARVANE_SAMPLE_DATA is not set";
        xIo::xRepository::Mount(m_maps.Path().string(), "/map/test");
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xScene::eExtender::ResetRegistry();
        xPather::eProfiles::Get().Reset();
        xScene::RegisterScene();
        xPather::RegisterPather();
        TestSupport::RegisterGameBlockStandIns();
    }
    void TearDown() override {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
        xPather::eProfiles::Get().Reset();
        xIo::xRepository::Reset();
    }
    bool Load(const std::string& location) {
        xScene::eManager manager(1);
        manager.Prepare(xScene::eLocation(location));
        const bool ok = manager.Process();
        m_error = manager.Error();
        return ok;
    }
    // A level "test/<name>:<name>" of that map and mission.
    bool LoadText(const std::string& name, const std::string& map, const std::string& mission = "") {
        m_maps.Write(name + "/level.map", map);
        m_maps.Write(name + "/" + name + ".mi", mission);
        xIo::xRepository::Reset();
        TestSupport::MountSampleData();
        xIo::xRepository::Mount(m_maps.Path().string(), "/map/test");
        return Load("test/" + name);
    }
    static xPather::eHandle Walker() { return xPather::eHandle("unit"); }

    TestSupport::TempFolder m_maps;
    std::string m_error;
};

}  // namespace PatherTest
