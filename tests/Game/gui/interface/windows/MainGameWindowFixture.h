#pragma once
// The main game window over the front end (the interface as the game brings it up, real options)
// and a scene with its quant control, the mission's kingdoms "red" (the current player's) and
// "blue" and the player manager. The window's periodic update is run by hand: every call counts
// as the 0.2 s the window always passes.
#include <string>

#include "Game/Diplomacy/RegisterDiplomacy.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/RegisterKingdoms.h"
#include "Game/Nationality/RegisterNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/PlayerManagement/RegisterPlayerManagement.h"
#include "Game/gui/interface/windows/FrontEndOptionsFixture.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"

namespace MainGameWindowTest {

class MainGameWindowFixture : public FrontEndTest::FrontEndOptions {
protected:
    void SetUp() override {
        FrontEndOptions::SetUp();
        xScene::RegisterScene();
        Game::RegisterNationality();
        Game::RegisterPlayerManagement();
        Game::RegisterKingdoms();
        Game::RegisterDiplomacy();
        xScene::Close();
        new xScene::eScene(true);
        ASSERT_NE(Control(), nullptr);
        Game::Kingdoms::Get()->AddKingdom(red);
        Game::Kingdoms::Get()->AddKingdom(blue);
        Game::PlayerManager::Get()->SetCurrentPlayer(Game::PlayerManager::Get()->CreatePlayer("p1", red));
        ASSERT_NE(Kingdom(), nullptr);
    }
    void TearDown() override {
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        FrontEndOptions::TearDown();
    }

    static Game::Ui::MainGameWindow& Window() { return *Game::Ui::MainGameWindow::Instance(); }
    static xScene::eQuantControl* Control() { return xScene::eQuantControl::Get(); }
    static Game::Kingdom* Kingdom() { return Game::PlayerManager::Get()->GetCurrentKingdom(); }
    static void Update(int times = 1) {
        for (int i = 0; i < times; ++i) Window().OnInfrequentQuant();
    }
    static std::string WindowText(const std::string& property) {
        return Property(Game::Ui::MainGameWindow::kWindowName, Game::Ui::MainGameWindow::kWindowName, property).GetString();
    }
    static bool WindowBool(const std::string& property) {
        return Property(Game::Ui::MainGameWindow::kWindowName, Game::Ui::MainGameWindow::kWindowName, property).GetBool();
    }
    static void StartMultiplayer() { Game::Multiplayer::Init("Alice", eCRC(), "", "", "1", nullptr); }

    Game::KingdomDescriptor red{eTag("red")};
    Game::KingdomDescriptor blue{eTag("blue")};
};

}  // namespace MainGameWindowTest
