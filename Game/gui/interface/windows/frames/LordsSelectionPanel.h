#pragma once
// The lords selection panel of the main game window, from which carried-over lords are summoned
// in the hall of lords. So far it only knows whether it is open.
namespace Game::Ui {

class BasicWindow;

class LordsSelectionPanel {
public:
    explicit LordsSelectionPanel(BasicWindow* owner) : m_owner(owner) {}

    bool IsOpen() const { return m_open; }
    void Refresh() {}

    BasicWindow* Owner() const { return m_owner; }

private:
    BasicWindow* m_owner;
    bool m_open = false;
};

}  // namespace Game::Ui
