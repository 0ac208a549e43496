#pragma once
// The chat of a running multiplayer game inside the main game window ("panel_player_chat"). It
// shows the game's chat history in the senders' kingdom colours, pops the last line up for 10
// seconds when a message arrives (Messages), and offers an input line ("new_message_text") whose
// text goes to the other players through the multiplayer library (Input). A sent line appears only
// when the library reports it back. Players who leave are reported too.
//
// What a peer sends carries no markup of its own into the log: tags are removed, "|" becomes a
// blank (ChatLine.h).
#include <string>

#include "GUI/SystemLevel/Actions/Action.h"
#include "engine/core/Eventable.h"

namespace GUI {
class BaseComponent;
}

namespace Game::Ui {

class BasicWindow;

class IngameChatPanel : public eEventable {
public:
    enum ChatMode : int { Hidden = 0, Messages = 1, Input = 2 };

    static constexpr const char* kComponentName = "panel_player_chat";
    static constexpr const char* kInput = "new_message_text";
    static constexpr const char* kChatText = "chat_text";
    static constexpr const char* kMessageText = "message_text";
    static constexpr float kMessageSeconds = 10.0f;
    // Past this length the history loses its oldest lines: up to the first "|" from kCutFrom on.
    static constexpr std::size_t kHistoryLimit = 2000;
    static constexpr std::size_t kCutFrom = 500;

    explicit IngameChatPanel(BasicWindow* owner);
    ~IngameChatPanel() override;
    IngameChatPanel(const IngameChatPanel&) = delete;
    IngameChatPanel& operator=(const IngameChatPanel&) = delete;

    void Open(int mode);
    // Input mode closes, any other opens the input line.
    void ToggleInput();
    void Hide();
    // Hidden with the history and the last line cleared.
    void Reset();
    // The main window's periodic step: the popped-up line goes after its 10 seconds.
    void Tick(float seconds);
    // The input line's text to the other players (an empty text does nothing); the input line is
    // then cleared and keeps the focus.
    void SendMessage();
    // The focused component is the input line and the input line is shown.
    bool IsTyping() const;
    // The input line "new_message_text" of the owner active or not (nothing when it has none).
    void SetInputActive(bool active);
    void AppendLine(const std::string& line);

    int GetMode() const { return m_mode; }
    float GetMessageTime() const { return m_messageTime; }
    const std::string& GetHistory() const { return m_history; }
    const std::string& GetLastMessage() const { return m_lastMessage; }
    BasicWindow* Owner() const { return m_window; }

    void HandleEvent(const eEvent& event) override;

private:
    void UpdateVisibility();
    void UpdateTexts();
    GUI::BaseComponent* FindInPanel(const char* name) const;

    int m_mode = Hidden;
    BasicWindow* m_window;
    GUI::BaseComponent* m_panel = nullptr;
    float m_messageTime = 0.0f;
    std::string m_history;
    std::string m_lastMessage;
};

// The history with its oldest lines dropped once it is longer than the limit: up to and including
// the first "|" at or after kCutFrom, or the first kCutFrom + 1 characters without one.
void TrimChatHistory(std::string& history);

// "IngameChat_SendMessage" and "IngameChat_Close", registered in this order.
class IngameChat_SendMessage : public GUI::Action {
public:
    IngameChat_SendMessage() : Action(true) { m_name = "IngameChat_SendMessage"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};
class IngameChat_Close : public GUI::Action {
public:
    IngameChat_Close() : Action(true) { m_name = "IngameChat_Close"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

void RegisterIngameChatActions();

}  // namespace Game::Ui
