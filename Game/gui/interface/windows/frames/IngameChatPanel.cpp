/*
 * Keeps the in-game chat's history and its latest line, and shows them in one of three modes:
 * hidden, a timed message, or the full chat with its input field. Network events become lines in
 * AppendLine, which opens the message view when the chat is hidden, and Tick closes that view
 * again. Open also looks up the panel component that FindInPanel relies on, so it has to run
 * before child lookups can succeed.
 */
#include "Game/gui/interface/windows/frames/IngameChatPanel.h"

#include "GUI/StdControls/ScrollText.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/NumberTexts.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/multiplayer/ChatLine.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerChatState.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Replies.h"

namespace Game::Ui {

namespace {

// The colour of the player of that name: his kingdom's, "WHITE" when he or it is not listed.
std::string ChatColourOfName(const std::string& name) {
    // The first match wins, so two players of the same name both get the colour of the one listed
    // first.
    for (const auto& [kingdom, player] : GetMultiplayerChatState())
        if (player.name == name) return KingdomColorText(kingdom);
    return "WHITE";
}

// Looks up by client id and not by name, so a leaving player's colour does not depend on his name
// being known.
std::string ChatColourOfClient(uint32_t clientId) {
    for (const auto& [kingdom, player] : GetMultiplayerChatState())
        if (player.clientId == clientId) return KingdomColorText(kingdom);
    return "WHITE";
}

// Null without a main window; both chat actions then do nothing.
IngameChatPanel* MainWindowChat() {
    MainGameWindow* window = MainGameWindow::Existing();
    return window ? &window->GetChatPanel() : nullptr;
}

}  // namespace

// Cuts only once the limit is exceeded, and then just past the first "|" at or after kCutFrom, so
// the kept text does not start in the middle of an entry. With a bar at kCutFrom + 5, kCutFrom + 6
// characters go; with no bar, kCutFrom + 1 go.
void TrimChatHistory(std::string& history) {
    if (history.size() <= IngameChatPanel::kHistoryLimit) return;
    const std::size_t bar = history.find('|', IngameChatPanel::kCutFrom);
    history.erase(0, bar == std::string::npos ? IngameChatPanel::kCutFrom + 1 : bar + 1);
}

// Each event switched on here must be switched off in the destructor.
IngameChatPanel::IngameChatPanel(BasicWindow* owner) : m_window(owner) {
    m_history.reserve(2048);
    SetHandler(Multiplayer::EV_CHAT, true);
    SetHandler(Multiplayer::EV_CLIENT_LEFT, true);
}

IngameChatPanel::~IngameChatPanel() {
    SetHandler(Multiplayer::EV_CHAT, false);
    SetHandler(Multiplayer::EV_CLIENT_LEFT, false);
}

// Null until Open has found the panel.
GUI::BaseComponent* IngameChatPanel::FindInPanel(const char* name) const { return m_panel ? m_panel->FindChild(name, true) : nullptr; }

// The panel is looked up again at each call, so m_panel follows the window's present layout and
// becomes null when the window is not valid. The mode must be set before UpdateVisibility, which
// reads it. The message time restarts in either mode, but Tick uses it only for Messages.
void IngameChatPanel::Open(int mode) {
    GUI::BaseComponent* root = m_window && m_window->IsValid() ? m_window->GetRootComponent() : nullptr;
    m_panel = root ? root->FindChild(kComponentName, true) : nullptr;
    m_mode = mode;
    m_messageTime = kMessageSeconds;
    UpdateVisibility();
    if (mode == Input && m_window)
        if (GUI::VisualWindow* visual = m_window->GetVisualWindow()) visual->SetFocusedComponentByName(kInput);
}

// From the timed message view this switches to input; only an open input is hidden.
void IngameChatPanel::ToggleInput() {
    if (m_mode == Input)
        Hide();
    else
        Open(Input);
}

void IngameChatPanel::Hide() {
    m_mode = Hidden;
    UpdateVisibility();
}

// The texts are pushed after clearing, as otherwise the controls would go on showing the old
// lines.
void IngameChatPanel::Reset() {
    m_mode = Hidden;
    m_history.clear();
    m_lastMessage.clear();
    UpdateVisibility();
    UpdateTexts();
}

// Only the message view runs out of time; an open input stays until it is closed.
void IngameChatPanel::Tick(float seconds) {
    if (m_mode != Messages) return;
    m_messageTime -= seconds;
    if (m_messageTime <= 0.0f) {
        m_mode = Hidden;
        UpdateVisibility();
    }
}

// The sent text is not added to the history here: lines enter it only through HandleEvent. The
// field is then emptied and focused again, so the player can type the next message at once.
void IngameChatPanel::SendMessage() {
    if (!m_window) return;
    const std::string text = m_window->GetChildText(kInput);
    if (text.empty()) return;
    if (Multiplayer::Initialized()) Multiplayer::ChatMessage(text);
    if (GUI::BaseComponent* input = FindInPanel(kInput)) {
        input->SetPropertyValue("text", GUI::PropertyValue(std::string()));
        if (GUI::VisualWindow* visual = m_window->GetVisualWindow()) visual->SetFocusedComponentByName(kInput);
    }
}

// Input mode alone is not enough: with the focus on another control the answer is false.
bool IngameChatPanel::IsTyping() const {
    if (m_mode != Input || !m_window || !m_window->IsValid()) return false;
    const GUI::VisualWindow* visual = m_window->GetVisualWindow();
    const GUI::VisualComponent* focused = visual ? visual->GetFocusedComponent() : nullptr;
    return focused && focused->GetName() == kInput;
}

// The field is looked up first, so SetChildActive is called only for layouts that have it.
void IngameChatPanel::SetInputActive(bool active) {
    GUI::BaseComponent* root = m_window && m_window->IsValid() ? m_window->GetRootComponent() : nullptr;
    if (root && root->FindChild(kInput, true)) m_window->SetChildActive(kInput, active);
}

// "visible" stays true in all modes; the other three flags decide what is seen. Input sets
// "chat_vis" and "edit_vis", Messages sets "message_vis", and Hidden clears all three.
void IngameChatPanel::UpdateVisibility() {
    if (!m_window || !m_window->IsValid()) return;
    GUI::BaseComponent* root = m_window->GetRootComponent();
    if (!root || !root->FindChild(kComponentName, true)) return;
    GUI::AutoChangeProperty batch(m_window, kComponentName);
    batch.SetBool("visible", true);
    batch.SetBool("chat_vis", m_mode == Input);
    batch.SetBool("edit_vis", m_mode == Input);
    batch.SetBool("message_vis", m_mode == Messages);
}

// Sends the whole history each time and not just the new line, so a trimmed start disappears from
// the control as well.
void IngameChatPanel::UpdateTexts() {
    if (!m_window || !m_window->IsValid()) return;
    GUI::BaseComponent* root = m_window->GetRootComponent();
    if (!root || !root->FindChild(kComponentName, true)) return;
    GUI::AutoChangeProperty batch(m_window, kComponentName);
    batch.SetString(kChatText, m_history);
    batch.SetString(kMessageText, m_lastMessage);
}

// Opens the message view only from Hidden, so a new line does not throw a typing player out of
// input mode. Trimming comes before the append, so the new line is never cut, and the history may
// exceed the limit by that line until the next call.
void IngameChatPanel::AppendLine(const std::string& line) {
    if (m_mode == Hidden) Open(Messages);
    TrimChatHistory(m_history);
    m_lastMessage = line;
    m_history += line;
    UpdateTexts();
    // The scroll control is refreshed after UpdateTexts has set the new text; a missing control or
    // one of another type is passed over.
    if (auto* scroll = dynamic_cast<GUI::ScrollText*>(FindInPanel(kChatText))) {
        scroll->Update(0.0f);
        scroll->UpdateScrollBar();
    }
}

// Events are ignored unless the main window is open and multiplayer runs, so lines arriving before
// that do not enter the history.
void IngameChatPanel::HandleEvent(const eEvent& event) {
    const MainGameWindow* window = MainGameWindow::Existing();
    if (!window || !window->IsOpened() || !Multiplayer::Initialized()) return;
    if (event.Id() == Multiplayer::EV_CHAT) {
        if (const auto* chat = event.DataAs<Multiplayer::ChatEventData>())
            AppendLine(MakeChatLine(ChatColourOfName(chat->sender), chat->sender, chat->text));
    } else if (event.Id() == Multiplayer::EV_CLIENT_LEFT) {
        // The session may no longer list the client, in which case the notice is made with an
        // empty name.
        if (const auto* left = event.DataAs<Multiplayer::ClientIdEventData>()) {
            const Multiplayer::SessionClient* client = Multiplayer::GetSessionClient(left->clientId);
            const std::string name = client ? client->Name : std::string();
            AppendLine(MakeNoticeLine(ChatColourOfClient(left->clientId), name, "#uiMultDisconected"));
        }
    }
}

void IngameChat_SendMessage::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (IngameChatPanel* chat = MainWindowChat()) chat->SendMessage();
}

void IngameChat_Close::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (IngameChatPanel* chat = MainWindowChat()) chat->Hide();
}

// The layout's send and close actions work only after this has run.
void RegisterIngameChatActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new IngameChat_SendMessage);
    actions.RegisterAction(new IngameChat_Close);
}

}  // namespace Game::Ui
