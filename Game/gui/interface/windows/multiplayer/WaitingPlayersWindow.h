#pragma once
// The multiplayer window "INTERNET_WAITING" shown over the main game window while players lag.
// So far it only knows whether it is shown and hides.
namespace Game::Ui {

class BasicWindow;

class WaitingPlayersWindow {
public:
    static constexpr const char* kWindowName = "INTERNET_WAITING";

    explicit WaitingPlayersWindow(BasicWindow* owner) : m_owner(owner) {}

    bool IsShown() const { return m_shown; }
    void Hide() { m_shown = false; }

    BasicWindow* Owner() const { return m_owner; }

private:
    BasicWindow* m_owner;
    bool m_shown = false;
};

}  // namespace Game::Ui
