// The cut-scene manager: a cut-scene entity's arrival switches the game into cut-scene mode with
// the exact script strings and events, keys are taken and Escape skips once, a second cut scene
// is refused, and the entity's deletion restores everything with the finish event after the
// fade time.
#include "Game/CSS/CSSManager.h"

#include <gtest/gtest.h>

#include "CSSFixture.h"
#include "Game/CameraControl/CameraTunables.h"
#include "Game/CameraControl/CutScenePlaying.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/entity/Delete.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/script/Console.h"
#include "support/MessageOf.h"

namespace {

using CSSTest::CSSFixture;
using Game::CSSManager;

const std::string START_GUI = "{zqGUIVisible 0}{zqGuiShutter 1}{zqLockGuiInput 1}";
const std::string START_GAME = "{zqSetGameSpeed 1}{zqClipCam 0}{zqGlobalHealthLock 1}{zqFadeOut 1.0 }";

class CSSManagerTest : public CSSFixture {};

TEST_F(CSSManagerTest, ACutSceneEntityStartsCutSceneMode) {
    CSSTest::EventRecorder events{7000285, CSSManager::EV_STARTED};
    Spawn("blood_splash");
    EXPECT_EQ(Manager().GetState(), CSSManager::STATE_IDLE) << "a type the data base lacks is no cut scene";
    EXPECT_FALSE(Game::Camera::IsCutScenePlaying());
    xEntity::eEntity* intro = Spawn("intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(scripts, (std::vector<std::string>{START_GUI, START_GAME}));
    EXPECT_EQ(Manager().GetState(), CSSManager::STATE_PLAYING);
    EXPECT_TRUE(Game::Camera::IsCutScenePlaying()) << "the camera control stays off";
    EXPECT_TRUE(Manager().IsInterfaceBlocked());
    EXPECT_EQ(Manager().CutSceneEntity(), intro);
    EXPECT_FALSE(Game::Camera::EnableWASD().Get());
    EXPECT_FALSE(Game::Camera::EnableArrows().Get());
    EXPECT_EQ(events.received, (std::vector<int>{7000285, CSSManager::EV_STARTED}));
}

TEST_F(CSSManagerTest, TheFadeTimeIsSplicedInAsTheFloatText) {
    xSet::Find("zqCSSFadeTime")->SetText("2.5");
    Spawn("intro");
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_TRUE(scripts[1].ends_with("{zqFadeOut 2.5 }")) << scripts[1];
}

TEST_F(CSSManagerTest, KeysAreTakenWhilePlayingAndEscapeSkipsOnce) {
    EXPECT_EQ(Manager().OnKey(1, 0x2, 0), 0) << "idle: every key goes on";
    Spawn("intro");
    scripts.clear();
    EXPECT_EQ(Manager().OnKey(30, 0x2, 0), 2) << "any key is taken";
    EXPECT_EQ(Manager().OnKey(1, 0x1, 0), 2) << "a pressed Escape is taken but does not skip";
    EXPECT_EQ(Manager().GetState(), CSSManager::STATE_PLAYING);
    EXPECT_EQ(Manager().OnKey(1, 0x2, 0), 2);
    EXPECT_EQ(Manager().GetState(), CSSManager::STATE_REWINDING);
    EXPECT_TRUE(Game::Camera::IsCutScenePlaying()) << "a skipped scene still holds the camera";
    EXPECT_EQ(Manager().OnKey(1, 0x2, 0), 0) << "the second Escape goes on to the hot keys";
    EXPECT_EQ(scripts, (std::vector<std::string>{"{zqRewind}", "{zqFadeIn 1.0}{delay 1.0}{zqRewindImpl}"}));
}

TEST_F(CSSManagerTest, OnlyAPlainReleaseOfASkipKeySkips) {
    const struct {
        const char* name;
        int code;
        uint32_t flags;
        uint32_t modifiers;
        bool skips;
    } cases[] = {
        {"Space released", 57, 0x2, 0, true},
        {"Space released, repeated by the window", 57, 0x12, 0, true},
        {"Enter released", 28, 0x2, 0, true},
        {"Escape released with the repeat bit", 1, 0x6, 0, false},
        {"Space pressed and released at once", 57, 0x3, 0, false},
        {"Space released with Shift", 57, 0x2, 1u << 24, false},
        {"Escape held (repeat)", 1, 0x4, 0, false},
        {"A released", 30, 0x2, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xEntity::eEntity* scene = Spawn("intro");
        ASSERT_EQ(Manager().GetState(), CSSManager::STATE_PLAYING);
        EXPECT_EQ(Manager().OnKey(c.code, c.flags, c.modifiers), 2) << "taken either way";
        EXPECT_EQ(Manager().GetState(), c.skips ? CSSManager::STATE_REWINDING : CSSManager::STATE_PLAYING);
        xEntity::Delete(scene, 0);
        ASSERT_EQ(Manager().GetState(), CSSManager::STATE_IDLE);
        xConsole::ResetQueue();
    }
}

TEST_F(CSSManagerTest, ASecondCutSceneIsRefusedAndDeleted) {
    xEntity::eEntity* first = Spawn("intro");
    xConsole::eCapture console;
    CSSTest::EventRecorder deleted{13031};
    xEntity::eEntity* second = Spawn("intro");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Manager().CutSceneEntity(), first);
    ASSERT_FALSE(console.Lines().empty());
    EXPECT_EQ(console.Lines().front(),
              "Cannot spawn cut scene script entity intro because previous cut scene entity already exist");
    EXPECT_EQ(deleted.received.size(), 1u) << "the newcomer is deleted";
    EXPECT_EQ(Manager().GetState(), CSSManager::STATE_PLAYING);
}

TEST_F(CSSManagerTest, DeletingTheCutSceneRestoresAndFinishesAfterTheFadeTime) {
    xRender::cameraPerspective.SetView({5, -20, 30}, {5, 0, 0});
    const Vec3 before = xRender::cameraPerspective.Origin();
    xEntity::eEntity* intro = Spawn("intro");
    xRender::cameraPerspective.SetView({50, 20, 30}, {50, 40, 0});
    scripts.clear();
    CSSTest::EventRecorder finished{CSSManager::EV_FINISHED};
    xEntity::Delete(intro, 0);
    EXPECT_EQ(scripts, (std::vector<std::string>{
                           "{zqGuiShutter 0}{zqGUIVisible 1}{zqLockGuiInput 0}",
                           "{zqGlobalHealthLock 0}{zqClipCam 1}{zqSetGameSpeed 1}{zqFadeOut 1.0 }{delay 1.0}{zqSendCSSFinishEvent}"}));
    EXPECT_EQ(Manager().GetState(), CSSManager::STATE_IDLE);
    EXPECT_FALSE(Manager().IsInterfaceBlocked());
    EXPECT_FALSE(Game::Camera::IsCutScenePlaying());
    EXPECT_TRUE(Game::Camera::EnableWASD().Get());
    EXPECT_NEAR((xRender::cameraPerspective.Origin() - before).Length(), 0.0f, 1e-4f) << "the camera comes back";
    EXPECT_TRUE(finished.received.empty());
    eQuantImpl::current += 999;
    xConsole::Update();
    EXPECT_TRUE(finished.received.empty()) << "not before the fade time";
    eQuantImpl::current += 1;
    xConsole::Update();
    EXPECT_EQ(finished.received, (std::vector<int>{CSSManager::EV_FINISHED}));
    xConsole::ResetQueue();
}

TEST_F(CSSManagerTest, FinishingWhenIdleRestoresWithoutTheFinishScript) {
    Manager().FinishCSS();
    EXPECT_EQ(scripts, (std::vector<std::string>{"{zqGuiShutter 0}{zqGUIVisible 1}{zqLockGuiInput 0}"}));
}

// The mission's result gives back the camera the manager took when its scene started. A saved game
// keeps it, so that a game loaded while another scene was shown (a fresh process's first level, or
// the game itself before a load) gets back the camera the straight game gets. An older save without
// the block leaves the manager the camera of its own start.
TEST_F(CSSManagerTest, TheCameraTheResultGivesBackIsSavedWithTheGame) {
    const Vec3 atStart = xRender::cameraPerspective.Origin();
    xRender::cameraPerspective.SetView({50, 20, 30}, {50, 40, 0});  // the game moves it, then saves
    const Vec3 shown = xRender::cameraPerspective.Origin();
    ASSERT_GT((shown - atStart).Length(), 1.0f);
    const auto store = [](CSSManager& css, xIo::xSdl::eWriter& w) { css.StoreTo(w, xScene::PLACE_STATE); };
    const std::string saved = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { store(Manager(), w); });
    EXPECT_EQ(saved.rfind("{saved_camera\n\t{pos ", 0), 0u) << saved;

    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "an older save" : "a save with the camera");
        xScene::Close();
        xRender::cameraPerspective.SetView({50, 20, 30}, {50, 40, 0});
        new xScene::eScene(true);  // the loaded game's scene starts with the camera now shown
        if (!older) {
            auto reader = xIo::xSdl::eReader::FromText(saved, "@/saves/state.sav");
            reader.StrictWalks(true);
            Manager().LoadFrom(reader, xScene::PLACE_STATE);
            EXPECT_TRUE(reader.CheckEOF());
            EXPECT_EQ(xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { store(Manager(), w); }), saved);
        }
        eEvent(CSSManager::EV_AFTERMATH).Send();
        EXPECT_NEAR((xRender::cameraPerspective.Origin() - (older ? shown : atStart)).Length(), 0.0f, 1e-4f);
    }
}

// The camera the game saves always stands as a camera can: a field of view that is not negative, a
// maximum height not below the minimum. A saved block that says otherwise is refused (naming the
// file, the line and the block) and the manager keeps the camera it had; a camera as the game
// stores it loads, in either order of its heights.
TEST_F(CSSManagerTest, ASavedCameraNoCameraCouldHoldIsRefused) {
    const struct {
        const char* name;
        const char* block;
        const char* refusal;  // empty: loads
    } cases[] = {
        {"as stored", "{pos 1.0 2.0 3.0} {fov 0.7} {max_height 80.0} {min_height 5.0} {distance 40.0} {view 1.0} {yaw 0.5}", ""},
        {"heights the other way round in the file", "{min_height 5.0} {max_height 5.0} {fov 0.0}", ""},
        {"a negative field of view", "{pos 1.0 2.0 3.0} {fov -0.7} {max_height 80.0} {min_height 5.0}", "a negative field of view"},
        {"the maximum below the minimum", "{fov 0.7} {max_height 4.0} {min_height 5.0}", "a maximum height below the minimum"},
        {"a minimum without its maximum", "{min_height 5.0}", "a maximum height below the minimum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { Manager().StoreTo(w, xScene::PLACE_STATE); });
        auto reader = xIo::xSdl::eReader::FromText(std::string("{saved_camera ") + c.block + "}", "@/saves/state.sav");
        reader.StrictWalks(true);
        const std::string what = TestSupport::MessageOf<xIo::xSdl::EFormat>([&] { Manager().LoadFrom(reader, xScene::PLACE_STATE); });
        if (*c.refusal == '\0') {
            EXPECT_EQ(what, "<nothing thrown>");
            continue;
        }
        EXPECT_TRUE(TestSupport::Holds(what, {c.refusal, "/saves/state.sav", "saved_camera"}));
        EXPECT_EQ(xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { Manager().StoreTo(w, xScene::PLACE_STATE); }), before);
    }
}

// A cut scene that played when the game was saved starts again while the save is restored, with
// the camera of the load shown: the camera the save holds stays, so save -> load -> save keeps the
// block and the result gives back the straight game's camera. Outside a restore it is taken anew.
TEST_F(CSSManagerTest, ACutSceneRestoredWithTheSaveKeepsTheSavedCamera) {
    Spawn("intro");  // takes the camera shown at the level's start
    const Vec3 atStart = xRender::cameraPerspective.Origin();
    const auto stored = [] {
        return xIo::xSdl::StoreText([](xIo::xSdl::eWriter& w) { Manager().StoreTo(w, xScene::PLACE_STATE); });
    };
    const std::string saved = stored();

    for (const bool restoring : {true, false}) {
        SCOPED_TRACE(restoring ? "spawned by the restore" : "spawned in play");
        xScene::Close();
        xRender::cameraPerspective.SetView({50, 20, 30}, {50, 40, 0});
        const Vec3 ofTheLoad = xRender::cameraPerspective.Origin();
        ASSERT_GT((ofTheLoad - atStart).Length(), 1.0f);
        new xScene::eScene(true);
        xScene::eManager restore(xScene::eManager::MODE_RESTORE);
        if (restoring) xScene::WorkingManager = &restore;
        auto reader = xIo::xSdl::eReader::FromText(saved, "@/saves/state.sav");
        Manager().LoadFrom(reader, xScene::PLACE_STATE);
        Spawn("intro");
        xScene::WorkingManager = nullptr;
        if (restoring) {
            EXPECT_EQ(stored(), saved);
        }
        eEvent(CSSManager::EV_AFTERMATH).Send();
        EXPECT_NEAR((xRender::cameraPerspective.Origin() - (restoring ? atStart : ofTheLoad)).Length(), 0.0f, 1e-4f);
    }
}

TEST_F(CSSManagerTest, RewindImplDoesNothingUnlessRewinding) {
    EXPECT_TRUE(xConsole::ExecString("{zqRewindImpl}"));
    EXPECT_TRUE(scripts.empty());
    Spawn("intro");
    Manager().Rewind();
    scripts.clear();
    xConsole::ExecString("{zqRewindImpl}");
    EXPECT_EQ(scripts, (std::vector<std::string>{"{zqFadeOut 10000000}{zqSetGameSpeed 20.0}"}));
    xConsole::ResetQueue();
}

}  // namespace
