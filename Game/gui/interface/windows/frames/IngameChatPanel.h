#pragma once
// The chat panel of the main game window in a multiplayer game. So far it is reset (history
// cleared, hidden), takes the window's periodic step, and its input line is switched off while
// the waiting panel shows.
namespace Game::Ui {

class BasicWindow;

class IngameChatPanel {
public:
    static constexpr const char* kInput = "new_message_text";

    explicit IngameChatPanel(BasicWindow* owner) : m_owner(owner) {}

    void Reset() {}
    void Update(float /*step*/) {}
    // The input line "new_message_text" of the owner active or not (nothing when it has none).
    void SetInputActive(bool active);

    BasicWindow* Owner() const { return m_owner; }

private:
    BasicWindow* m_owner;
};

}  // namespace Game::Ui
