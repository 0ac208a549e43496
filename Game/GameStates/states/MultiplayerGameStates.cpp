/*
 * Gives the multiplayer leaves their behaviour on entering and leaving. Loading clears the
 * windows, waiting starts the wait function chosen by the constructor, and play sets up the
 * level's interface, fog and camera and takes them down again. Host, client, local and online
 * variants share this code and differ only in the arguments their constructors pass.
 */
#include "Game/GameStates/states/MultiplayerGameStates.h"

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "Game/GameStates/CheckCompetitionPlayers.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/gui/RegisterGUIWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Fog.h"
#include "engine/scene/Scene.h"
#include "gamestates/EventSubscription.h"

namespace GameStates {

namespace {
constexpr int EVENT_ONLINE_SERVICE_A = 7000271;
constexpr int EVENT_ONLINE_SERVICE_B = 7000268;

// Does nothing when there is no fog object, so callers needn't check for one.
void EnableFog(bool on) {
    if (xScene::xFog::eFog* fog = xScene::xFog::eFog::Get()) fog->Enabled(on);
}
}  // namespace

bool GameStateLanLoadGameServer::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    Game::Ui::CloseAllWindows(false);
    return true;
}

bool GameStateLoadGameClient::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    // The application is asked for only once the window manager is initialised; before that the
    // closing is skipped.
    if (GUI::LogicWindowManager::IsInitialize()) GUI::Application::Instance().CloseAllWindows();
    return true;
}

bool GameStateWaitClients::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    // Called without a null check, so each subclass must pass a real function.
    m_wait();
    return true;
}

// The four constructors differ only in class name and wait function; the two must name the same
// kind of game and the same side.
GameStateLanWaitClientsServer::GameStateLanWaitClientsServer(string path)
    : GameStateWaitClients(std::move(path), "GameStateLanWaitClientsServer", &Game::Multiplayer::LanWaitClientsServer) {}
GameStateLanWaitClientsClient::GameStateLanWaitClientsClient(string path)
    : GameStateWaitClients(std::move(path), "GameStateLanWaitClientsClient", &Game::Multiplayer::LanWaitClientsClient) {}
GameStateGameSpyWaitClientsServer::GameStateGameSpyWaitClientsServer(string path)
    : GameStateWaitClients(std::move(path), "GameStateGameSpyWaitClientsServer", &Game::Multiplayer::GameSpyWaitClientsServer) {}
GameStateGameSpyWaitClientsClient::GameStateGameSpyWaitClientsClient(string path)
    : GameStateWaitClients(std::move(path), "GameStateGameSpyWaitClientsClient", &Game::Multiplayer::GameSpyWaitClientsClient) {}

bool GameStateMultiplayerPlay::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    // The old windows are closed before the game interface is shown, so the closing can't affect
    // it.
    Game::Ui::CloseAllWindows(false);
    if (xScene::eScene::the) xScene::eScene::the->GameMode(true);
    Game::Ui::ShowGameInterface(true);
    EnableFog(true);
    GameStateCameraInitHelper::Init(false);
    if (m_online) CheckCompetitionPlayers();
    // Sent last, so that listeners find the windows, scene, fog and camera already set up.
    eEvent(EV_PLAY_STARTED).Send();
    return true;
}

// Takes back what OnActivate set up, with the base state last. The scene's game mode is not reset
// here.
void GameStateMultiplayerPlay::OnDeactivate() {
    Game::Sound::PlayForState(31);
    Game::Ui::ShowGameInterface(false);
    // The flag is the new fog state itself: GameStateGameSpyGameClient passes true, so its fog is
    // enabled again here, while the other three switch it off.
    EnableFog(m_fogStaysOn);
    GameStateCameraInitHelper::Release();
    State::OnDeactivate();
}

void GameStateMultiplayerPlay::Subscribe(EventSubscription& subscription) {
    subscription.Subscribe(EVENT_QUANT);
    // A local game subscribes to the tick alone, an online one to three events. ReceiveEvent
    // returns false for them all, so the subscriptions matter only for others in the tree.
    if (!m_online) return;
    subscription.Subscribe(EVENT_ONLINE_SERVICE_A);
    subscription.Subscribe(EVENT_ONLINE_SERVICE_B);
}

}  // namespace GameStates
