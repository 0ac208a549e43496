#pragma once
// The whole game-state tree over the front end as the game brings it up (the sample's campaigns,
// the profile "Alice"), driven as the application drives it: a state manager subscribed to the
// engine, named events, and frame ticks.
#include <memory>
#include <string>

#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/states/GameStateMain.h"
#include "Game/GameStates/states/GameStateMainMenu.h"
#include "Game/engine_control/SampleGame.h"
#include "Game/gui/interface/windows/FrontEndCampaignsFixture.h"
#include "engine/core/Event.h"
#include "gamestates/StateContainer.h"
#include "gamestates/StateManager.h"

namespace GameStatesTest {

class GameStateTree : public FrontEndTest::FrontEndCampaigns {
protected:
    void SetUp() override {
        EngineControlTest::RegisterOnce();
        FrontEndCampaigns::SetUp();
        GameStates::GameStateMainMenu::FirstActivation() = false;
        NewTree();
    }
    void NewTree() {
        manager = std::make_unique<GameStates::StateManager>();
        manager->Init(new GameStates::GameStateMain("."));
        root = dynamic_cast<GameStates::StateContainer*>(manager->MainState());
    }
    void TearDown() override {
        manager.reset();
        GameStates::GameStateMainMenu::PlayStartupVideo().Reset();
        GameStates::GameStateMainMenu::IdleVideoPeriod().Reset();
        GameStates::GameStateMainMenu::FirstActivation() = true;
        FrontEndCampaigns::TearDown();
    }

    static void Send(const GameStates::StateEvent& event) { event.Send(); }
    static void Tick() { eEvent(GameStates::EVENT_QUANT).Send(); }
    static void LoadMission(const std::string& location) {
        GameStates::evLoadSelectedMission.Send(std::make_unique<Game::LocationEventData>(xScene::eLocation(location)));
    }

    // The full path of the active leaf, "" at the root's entry or exit point.
    std::string Active() const {
        GameStates::IStateTreeItem* item = root ? root->ActiveChild() : nullptr;
        while (auto* container = dynamic_cast<GameStates::StateContainer*>(item)) {
            if (!container->ActiveChild()) return container->GetName();
            item = container->ActiveChild();
        }
        return item ? item->GetName() : std::string();
    }
    // The start-up state does the application's whole start-up: the tests enter the tree where
    // its first tick leaves it, with entry transitions of their own on the same events.
    void EnterAt(const GameStates::StateEvent& event, const char* className) {
        for (const auto& child : root->Children())
            if (child->StateClassName() == className) root->RegisterTransition(nullptr, event.id, event.name, child.get());
        Send(event);
    }
    void StartToMainMenu() { EnterAt(GameStates::evBackToMainMenu, "GameStateMainMenu"); }
    void StartToEditor() { EnterAt(GameStates::evEditor, "GameStateEditor"); }

    std::unique_ptr<GameStates::StateManager> manager;
    GameStates::StateContainer* root = nullptr;
};

inline constexpr const char* kMainMenu = ".\\GameStateMain\\GameStateMainMenu";
inline constexpr const char* kSingle = ".\\GameStateMain\\GameStateSingleGame\\";
inline constexpr const char* kCampaign = ".\\GameStateMain\\GameStateCampaignGame\\";
inline constexpr const char* kSampleLevel = "single_missions/sample";
inline std::string CampaignState(const char* leaf) { return std::string(kCampaign) + leaf; }

}  // namespace GameStatesTest
