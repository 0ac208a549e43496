/*
 * Gives the multiplayer windows their shared chat: sending a typed line, keeping the log and
 * showing it. HandleEvent turns chat and client events into formatted lines, coloured through
 * PlayerColor, and AppendChatLine adds them to the log and the control. Derived windows supply the
 * kingdom colours.
 */
#include "Game/gui/interface/windows/MultiplayerWindowBase.h"

#include "GUI/StdControls/ScrollText.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/multiplayer/ChatLine.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerChatState.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Replies.h"

namespace Game::Ui {

namespace {
constexpr const char* kChatText = "chat_text";
constexpr const char* kNewMessage = "new_message_text";

// An id without a client gives an empty name, so the notice is still written, just without one.
std::string ClientName(uint32_t id) {
    const Game::Multiplayer::SessionClient* client = Game::Multiplayer::GetSessionClient(id);
    return client ? client->Name : std::string();
}
}  // namespace

MultiplayerWindowBase::MultiplayerWindowBase(const char* windowId) : BasicWindow(windowId) {
    // Only chat is enabled here; a window that wants the joined, left and ready notices has to
    // enable those ids itself.
    SetHandler(EV_CHAT, true);
}

void MultiplayerWindowBase::Refresh() {
    m_chatLog.clear();
    GUI::AutoChangeProperty(this).SetString(kChatText, "").SetString(kNewMessage, "");
}

void MultiplayerWindowBase::SendChatMessage() {
    const std::string text = GetChildText(kNewMessage);
    if (text.empty()) return;
    Game::Multiplayer::ChatMessage(text);
    // The sent text is not put into the log here; lines are added as events arrive.
    SetChildText(kNewMessage, "");
    FocusChild(kNewMessage);
}

void MultiplayerWindowBase::SendSystemChatLine(const std::string& text) { Game::Multiplayer::ChatMessage("<bot>" + text); }

void MultiplayerWindowBase::FocusChild(const char* name) {
    if (GUI::VisualWindow* window = GetVisualWindow()) window->SetFocusedComponentByName(name);
}

std::string MultiplayerWindowBase::PlayerColor(const std::string& name) const {
    // The first entry with the name decides, and the colour itself comes from the derived window's
    // GetKingdomColor.
    for (const auto& [kingdom, player] : GetMultiplayerChatState())
        if (player.name == name) return GetKingdomColor(kingdom);
    return "WHITE";
}

void MultiplayerWindowBase::AppendChatLine(const std::string& line) {
    // The control's text is replaced as a whole, so the full log is kept and grows until Refresh
    // empties it.
    m_chatLog += line;
    GUI::AutoChangeProperty(this).SetString(kChatText, m_chatLog);
    GUI::BaseComponent* component = GUI::Application::Instance().FindComponent(GetName(), kChatText);
    // Comes after the text is set, so the bar fits the new length; a missing control or one of
    // another type is skipped.
    if (auto* scroll = dynamic_cast<GUI::ScrollText*>(component)) scroll->UpdateScrollBar();
}

void MultiplayerWindowBase::HandleEvent(const eEvent& event) {
    using namespace Game::Multiplayer;
    switch (event.Id()) {
    case EV_CHAT:
        if (const auto* chat = event.DataAs<ChatEventData>()) {
            AppendChatLine(MakeChatLine(PlayerColor(chat->sender), chat->sender, chat->text));
            FocusChild(kNewMessage);
        }
        break;
    case EV_CLIENT_JOINED:
        if (const auto* joined = event.DataAs<ClientEventData>()) {
            const std::string& name = joined->Client()->Name;
            AppendChatLine(MakeNoticeLine(PlayerColor(name), name, "#uiMultJoined"));
        }
        break;
    case EV_CLIENT_LEFT:
    case EV_CLIENT_READY:
        if (const auto* client = event.DataAs<ClientIdEventData>()) {
            // These events carry only an id, so the name has to be looked up, unlike in the joined
            // case.
            const std::string name = ClientName(client->clientId);
            AppendChatLine(MakeNoticeLine(PlayerColor(name), name,
                                          event.Id() == EV_CLIENT_LEFT ? "#uiMultDisconected" : "#uiMultReady"));
        }
        break;
    default:
        break;
    }
}

}  // namespace Game::Ui
