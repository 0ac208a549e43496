#pragma once
// The chat panel of the main game window in a multiplayer game. So far it is reset (history
// cleared, hidden) and takes the window's periodic step.
namespace Game::Ui {

class BasicWindow;

class IngameChatPanel {
public:
    explicit IngameChatPanel(BasicWindow* owner) : m_owner(owner) {}

    void Reset() {}
    void Update(float /*step*/) {}

    BasicWindow* Owner() const { return m_owner; }

private:
    BasicWindow* m_owner;
};

}  // namespace Game::Ui
