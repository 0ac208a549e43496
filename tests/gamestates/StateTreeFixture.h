#pragma once
// A small tree that the routing and dump tests share:
//
//   GameStateMain (root, ".")
//     GameStateMenu                      [ENTRY] --evStartup--> Menu
//     GameStateGame (container)          Menu --evSingleGame--> Game
//       GameStateLoad                    Game --evBackToMainMenu--> Menu
//       GameStatePlay                    Game --evQuit--> Menu   (Game has no evQuit: leaves its child)
//     inside GameStateGame:  [ENTRY] --evSingleGame--> Load --evDone--> Play --evBackToMainMenu--> [EXIT]
#include <gtest/gtest.h>

#include "TestStates.h"
#include "engine/core/Event.h"
#include "gamestates/StateManager.h"

namespace StateTests {

inline constexpr int EV_STARTUP = 7000082;
inline constexpr int EV_BACK_TO_MAIN_MENU = 7000107;
inline constexpr int EV_DONE = 7100082;
inline constexpr int EV_QUIT = 16;
inline constexpr int EV_SINGLE_GAME = 7000142;
inline constexpr int EV_OPTIONS = 7000100;

inline void Send(int id, const char* name) { eEvent(id, nullptr, name).Send(); }

class StateTreeFixture : public ::testing::Test {
protected:
    StateTreeFixture() {
        owned = std::make_unique<TestContainer>(".", "GameStateMain", &journal);
        root = owned.get();
        menu = root->Leaf("GameStateMenu");
        game = root->Group("GameStateGame");
        load = game->Leaf("GameStateLoad");
        play = game->Leaf("GameStatePlay");
        game->RegisterTransition(nullptr, EV_SINGLE_GAME, "evSingleGame", load);
        game->RegisterTransition(load, EV_DONE, "evDone", play);
        game->RegisterTransition(play, EV_BACK_TO_MAIN_MENU, "evBackToMainMenu", nullptr);
        root->RegisterTransition(nullptr, EV_STARTUP, "evStartup", menu);
        root->RegisterTransition(menu, EV_SINGLE_GAME, "evSingleGame", game);
        root->RegisterTransition(game, EV_BACK_TO_MAIN_MENU, "evBackToMainMenu", menu);
        root->RegisterTransition(game, EV_QUIT, "evQuit", menu);
    }

    // Hands the tree to the manager (which owns it from then on).
    void Start() { manager.Init(owned.release()); }

    Journal journal;
    GameStates::StateManager manager;
    std::unique_ptr<TestContainer> owned;  // the tree until Start
    TestContainer* root;
    TestState* menu;
    TestContainer* game;
    TestState* load;
    TestState* play;
};

}  // namespace StateTests
