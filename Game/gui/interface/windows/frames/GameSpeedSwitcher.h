#pragma once
// The game-speed switcher of the in-game main window: it asks the scene's quant control for a speed
// on its own behalf; its stored speed (the player's choice, 1 until the speed counter sets one) is
// what a restore goes back to.
//
//     Game::Ui::MainGameWindow::SpeedSwitcher().SetSpeed(20.0f);
//     Game::Ui::MainGameWindow::SpeedSwitcher().RestoreSpeed();
namespace Game::Ui {

class GameSpeedSwitcher {
public:
    // Starts the quant control's speed change (nothing without a scene).
    void SetSpeed(float speed);
    void StoreSpeed(float speed) { m_speed = speed; }
    // The stored speed again, when it is positive.
    void RestoreSpeed();
    float StoredSpeed() const { return m_speed; }

private:
    float m_speed = 1.0f;
};

}  // namespace Game::Ui
