// The level editor's states: the simulation of an edited level that has no human kingdom ends on
// its first tick and the edited level comes back from the profile's two files; the game interface
// switched off and on by 13093; the F-keys; the console's level request in both states.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/GameStates/StringPairEventData.h"
#include "Game/GameStates/states/GameStateEditorSimulation.h"
#include "Game/GameStates/states/GameStateTreeFixture.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/io/ProfileResource.h"
#include "engine/platform/ProfileFolder.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "support/EventRecorder.h"

namespace GameStatesTest {
namespace {

using namespace GameStates;

constexpr const char* kEditorMain = ".\\GameStateMain\\GameStateEditor\\GameStateEditorMain";
constexpr const char* kSimulation = ".\\GameStateMain\\GameStateEditor\\GameStatePlayGameSimulation\\GameStateEditorSimulation";
constexpr const char* kFinish = ".\\GameStateMain\\GameStateEditor\\GameStatePlayGameSimulation\\GameStateFinishEditorSimulation";
constexpr const char* kEditedLevel = "single_missions/sample:sample";

class EditorStates : public GameStateTree {
protected:
    void TearDown() override {
        xScene::Origin.Clear();
        GameStateTree::TearDown();
    }
    // The editor holds the sample level: loaded, its origin set, its two simulation files written
    // as the engine's editor writes them before a simulation.
    void EditSample(bool humanKingdom) {
        StartToEditor();
        ASSERT_EQ(Active(), kEditorMain);
        xScene::eManager load(1);
        load.Prepare(xScene::eLocation(kEditedLevel));
        ASSERT_TRUE(load.Process());
        xScene::Origin = xScene::eLocation(kEditedLevel);
        if (!humanKingdom) {
            // Nobody to play: no player and no kingdom of a human.
            Game::PlayerManager::Get()->Destroy();
            for (const auto& kingdom : *Game::Kingdoms::Get())
                kingdom->SetDescriptor(Game::KingdomDescriptor(kingdom->GetName(), false));
        }
        xScene::eManager store(1);
        store.MapName(xIo::ProfileResource("editor_current.map", false));
        store.MissionName(xIo::ProfileResource("editor_current.mi", false));
        ASSERT_TRUE(store.Store());
    }
    static bool ProfileFileExists(const char* name) { return std::filesystem::exists(std::filesystem::path(xIo::ProfilePath()) / name); }
    GameStateEditorSimulation* Simulation() const {
        GameStates::IStateTreeItem* item = root->ActiveChild();
        while (auto* container = dynamic_cast<GameStates::StateContainer*>(item)) item = container->ActiveChild();
        return dynamic_cast<GameStateEditorSimulation*>(item);
    }
};

TEST_F(EditorStates, ALevelWithoutAHumanKingdomEndsItsSimulationAndComesBackFromTheProfile) {
    EditSample(false);
    ASSERT_TRUE(ProfileFileExists("editor_current.map"));
    ASSERT_TRUE(ProfileFileExists("editor_current.mi"));
    const std::size_t entities = xScene::eScene::the->Entities().size();
    xConsole::eCapture console;
    TestSupport::EventRecorder events{evFinishSimulation.id, evGameModeReset.id, GameStateEditorSimulation::EV_PLAY_STARTED,
                                      GameStateEditorSimulation::EV_SHOW_GAME_VIEW};
    // The engine's editor switches the scene into game mode: 13086 starts the simulation.
    xScene::eScene::the->GameMode(true);
    ASSERT_EQ(Active(), kSimulation);
    bool reported = false;
    for (const auto& piece : console.Pieces())
        reported = reported || (piece.mode == 3 && piece.text.rfind("Can't set current player for simulation mode. Check kingdoms properties", 0) == 0);
    EXPECT_TRUE(reported);
    EXPECT_EQ(events.received, std::vector<int>{GameStateEditorSimulation::EV_SHOW_GAME_VIEW});
    // Its first tick announces the play and ends the simulation.
    Tick();
    EXPECT_EQ(events.received, (std::vector<int>{GameStateEditorSimulation::EV_SHOW_GAME_VIEW, GameStateEditorSimulation::EV_PLAY_STARTED,
                                                 evFinishSimulation.id}));
    ASSERT_EQ(Active(), kFinish);
    // The finish state's tick restores the edited level (out of game mode), deletes the files and
    // returns the editor to its main state.
    events.received.clear();
    Tick();
    EXPECT_EQ(events.received, std::vector<int>{evGameModeReset.id});
    EXPECT_EQ(Active(), kEditorMain);
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_FALSE(xScene::eScene::the->GameMode());
    EXPECT_EQ(xScene::eScene::the->Location(), xScene::eLocation(kEditedLevel));
    EXPECT_EQ(xScene::eScene::the->Entities().size(), entities);
    EXPECT_FALSE(ProfileFileExists("editor_current.map"));
    EXPECT_FALSE(ProfileFileExists("editor_current.mi"));
}

TEST_F(EditorStates, TheViewSwitchAndTheFKeysShowAndHideTheGameInterface) {
    EditSample(true);
    xScene::eScene::the->GameMode(true);
    ASSERT_EQ(Active(), kSimulation);
    GameStateEditorSimulation* simulation = Simulation();
    ASSERT_NE(simulation, nullptr);
    EXPECT_FALSE(simulation->PlayerMissing());
    Tick();
    EXPECT_TRUE(simulation->Running());
    EXPECT_TRUE(Game::Ui::IsMainGameWindowOpened());

    TestSupport::EventRecorder events{GameStateEditorSimulation::EV_PLAY_STARTED, GameStateEditorSimulation::EV_SHOW_GAME_VIEW};
    eEvent(GameStateEditorSimulation::EV_VIEW_SWITCH, std::make_unique<xScene::eByteEventData>(1)).Send();
    EXPECT_FALSE(simulation->Running());
    EXPECT_FALSE(Game::Ui::IsMainGameWindowOpened());
    EXPECT_TRUE(events.received.empty());
    eEvent(GameStateEditorSimulation::EV_VIEW_SWITCH, std::make_unique<xScene::eIntEventData>(0)).Send();
    EXPECT_TRUE(simulation->Running());
    EXPECT_TRUE(Game::Ui::IsMainGameWindowOpened());
    EXPECT_EQ(events.received, std::vector<int>{GameStateEditorSimulation::EV_SHOW_GAME_VIEW});
    Tick();
    EXPECT_EQ(events.received, (std::vector<int>{GameStateEditorSimulation::EV_SHOW_GAME_VIEW, GameStateEditorSimulation::EV_PLAY_STARTED}));
    Tick();
    EXPECT_EQ(events.received.size(), 2u) << "announced once";

    eEvent(GameStateEditorSimulation::EV_KEY, std::make_unique<xScene::eIntEventData>(0x3B)).Send();
    EXPECT_TRUE(simulation->Running()) << "F1 does nothing";
    eEvent(GameStateEditorSimulation::EV_KEY, std::make_unique<xScene::eIntEventData>(GameStateEditorSimulation::KEY_F2)).Send();
    EXPECT_FALSE(simulation->Running());
    EXPECT_FALSE(Game::Ui::IsMainGameWindowOpened());
    EXPECT_TRUE(xScene::eScene::the->GameMode()) << "the scene stays in game mode under the editor's page";
    EXPECT_EQ(Active(), kSimulation);
    // The engine leaving game mode returns the editor to its main state at once.
    xScene::eScene::the->GameMode(false);
    EXPECT_EQ(Active(), kEditorMain);
}

TEST_F(EditorStates, TheConsolesLevelRequestIsObeyedInBothStates) {
    EditSample(true);
    const auto request = [] {
        eEvent(EVENT_CONSOLE_LOAD_LEVEL, std::make_unique<Game::StringPairEventData>("single_missions/field", "field")).Send();
    };
    xScene::eScene::the->Location(xScene::eLocation("elsewhere:x"));
    request();
    EXPECT_EQ(xScene::eScene::the->Location(), xScene::eLocation("single_missions/field:field"));
    xScene::eScene::the->GameMode(true);
    ASSERT_EQ(Active(), kSimulation);
    xScene::eScene::the->Location(xScene::eLocation("elsewhere:x"));
    request();
    EXPECT_EQ(xScene::eScene::the->Location(), xScene::eLocation("single_missions/field:field"));
}

}  // namespace
}  // namespace GameStatesTest
