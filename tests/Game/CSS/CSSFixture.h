/*
 * Gives each cut-scene test a clean set of global registries, a live scene and a record of the
 * scripts run. SetUp clears what is left over, registers the engine and game parts, mounts the
 * data, builds the data base from it and then makes the scene. From then on an observer appends
 * each script string to a vector that the tests compare whole or clear between steps. TearDown
 * detaches the observer, closes the scene and puts back the camera, the settings and the mounted
 * data.
 */
#pragma once
// A scene with the cut scenes' and the camera's scene extenders over the sample data (its cut-scene
// type "intro" lies under "/entity/css/"), and every script string the cut scenes run recorded in
// order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CSS/CSSDataBase.h"
#include "Game/CSS/CSSManager.h"
#include "Game/CSS/CSSScript.h"
#include "Game/CSS/RegisterCSS.h"
#include "Game/CameraControl/RegisterCameraControl.h"
#include "Game/Utility/ConsoleCommand.h"
#include "Game/gui/InterfaceCommands.h"
#include "engine/core/QuantClock.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Property.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Repository.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "engine/script/RegisterScript.h"
#include "support/EventRecorder.h"
#include "support/SampleData.h"

namespace CSSTest {

using TestSupport::EventRecorder;

// Does nothing and returns 0; it is registered so that scripts naming the health lock find a
// command.
class HealthLockStandIn : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue&, std::span<const xDda::eValue>, void*) override { return 0; }
};

class CSSFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        xScript::RegisterScript();
        xRender::RegisterRender();
        xScene::RegisterScene();
        Game::RegisterCSS();
        Game::RegisterCameraControl();
        Game::Ui::RegisterInterfaceCommands();
        // The health lock belongs to the world model; the cut scenes only issue it.
        Utility::RegisterConsoleCommand<HealthLockStandIn>("zqGlobalHealthLock");
        ASSERT_TRUE(TestSupport::MountSampleData()) << "TARVANE_SAMPLE_DATA is not set";
        // Follows the mount, because the cut-scene types are found among the sample data's
        // definitions.
        base.Rebuild();
        Game::CSSDataBase::SetInstance(&base);
        // Copied before the scene exists, as tests and cut scenes move this global camera.
        savedCamera = xRender::cameraPerspective;
        // No pointer is kept: Spawn reaches the scene through eScene::the, and Reset ends it with
        // xScene::Close.
        new xScene::eScene(true);
        // The callback captures this fixture, so TearDown has to clear it before the object goes
        // away.
        Game::CSS::SetScriptObserver([this](const std::string& text) { scripts.push_back(text); });
    }
    void TearDown() override {
        Game::CSS::SetScriptObserver(nullptr);
        Reset();
        xRender::cameraPerspective = savedCamera;
        xSet::ResetAll();
        xIo::xRepository::Reset();
    }
    // Runs at both ends of a test, so it has to work with or without a scene open.
    static void Reset() {
        xScene::Close();
        eQuantImpl::Reset();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xEntity::eProperty::ResetForTests();
        xScene::eExtender::ResetRegistry();
    }
    static xEntity::eEntity* Spawn(const std::string& id) {
        return xEntity::eSpawn(xEntity::xRaw::eId(id)).World(&xScene::eScene::the->World());
    }
    // Dereferenced unchecked, so call it while a scene is open.
    static Game::CSSManager& Manager() { return *Game::GetCutSceneManager(); }

    Game::CSSDataBase base;
    std::vector<std::string> scripts;
    xRender::eCamera savedCamera;
};

}  // namespace CSSTest
