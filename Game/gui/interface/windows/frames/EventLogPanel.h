#pragma once
// The event log of the main game window. So far it is shown, hidden and cleared, and ages no
// entries.
namespace Game::Ui {

class BasicWindow;

class EventLogPanel {
public:
    explicit EventLogPanel(BasicWindow* owner) : m_owner(owner) {}

    void Show() { m_shown = true; }
    void Hide() { m_shown = false; }
    void Clear() {}
    // The periodic step of the window (seconds).
    void Update(float /*step*/) {}
    bool IsShown() const { return m_shown; }

    BasicWindow* Owner() const { return m_owner; }

private:
    BasicWindow* m_owner;
    bool m_shown = false;
};

}  // namespace Game::Ui
