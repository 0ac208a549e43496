#pragma once
// The hero party panel of the main game window, which shows the selected hero's party. So far it
// only hides.
namespace Game::Ui {

class BasicWindow;

class PartyPanel {
public:
    explicit PartyPanel(BasicWindow* owner) : m_owner(owner) {}

    void Hide() {}

    BasicWindow* Owner() const { return m_owner; }

private:
    BasicWindow* m_owner;
};

}  // namespace Game::Ui
