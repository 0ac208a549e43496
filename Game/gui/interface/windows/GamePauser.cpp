#include "Game/gui/interface/windows/GamePauser.h"

#include "engine/net/Multiplayer.h"
#include "engine/scene/QuantControl.h"

namespace Game::Ui {

void GamePauser::Pause() {
    if (Game::Multiplayer::Initialized()) return;
    if (xScene::eQuantControl* control = xScene::eQuantControl::Get()) control->BeginPause(this);
    m_paused = true;
}

void GamePauser::Resume() {
    if (Game::Multiplayer::Initialized()) return;
    if (xScene::eQuantControl* control = xScene::eQuantControl::Get()) control->EndPause(this);
    m_paused = false;
}

void BeginPause(const void* requester) {
    if (Game::Multiplayer::Initialized()) return;
    if (xScene::eQuantControl* control = xScene::eQuantControl::Get()) control->BeginPause(requester);
}

void EndPause(const void* requester) {
    // Ending is always right: a request held from before a session began must not outlive it.
    if (xScene::eQuantControl* control = xScene::eQuantControl::Get()) control->EndPause(requester);
}

}  // namespace Game::Ui
