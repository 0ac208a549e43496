#include "Game/gui/interface/windows/frames/GameSpeedSwitcher.h"

#include "engine/scene/QuantControl.h"

namespace Game::Ui {

void GameSpeedSwitcher::SetSpeed(float speed) {
    if (xScene::eQuantControl* control = xScene::eQuantControl::Get()) control->BeginSpeed(this, speed);
}

void GameSpeedSwitcher::RestoreSpeed() {
    if (m_speed <= 0.0f) return;
    if (xScene::eQuantControl* control = xScene::eQuantControl::Get()) control->BeginSpeed(this, m_speed);
}

}  // namespace Game::Ui
