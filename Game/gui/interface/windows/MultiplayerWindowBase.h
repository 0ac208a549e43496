#pragma once
// The common base of the lobby and the session room: the session's type and mode, the chat log
// shown in "chat_text", and the chat lines the multiplayer library's events bring (7100033 a
// line, 7100029 a client joined, 7100030 one left, 7100031 one is ready). What a peer sends - its
// name as well as its text - is stripped of markup before it joins the log (ChatLine.h).
#include <string>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "engine/core/Eventable.h"

namespace Game::Ui {

class MultiplayerWindowBase : public BasicWindow, public eEventable {
public:
    enum SessionType { ST_LAN = 0, ST_INTERNET = 1, ST_UNDEFINED = 2 };
    enum SessionMode { SM_JOIN = 0, SM_CREATE = 1, SM_UNDEFINED = 2 };

    static constexpr int EV_CHAT = 7100033;
    static constexpr int EV_CLIENT_JOINED = 7100029;
    static constexpr int EV_CLIENT_LEFT = 7100030;
    static constexpr int EV_CLIENT_READY = 7100031;

    explicit MultiplayerWindowBase(const char* windowId);

    // Empties the chat log, "chat_text" and "new_message_text".
    void Refresh() override;
    virtual void SetSessionType(int type) { m_sessionType = type; }
    virtual void SetSessionMode(int mode) { m_sessionMode = mode; }
    virtual int GetSessionType() const { return m_sessionType; }
    int GetSessionMode() const { return m_sessionMode; }
    // Sends what "new_message_text" holds (nothing when empty), then empties it and focuses it.
    virtual void SendChatMessage();
    // The colour name in which a kingdom's player writes.
    virtual std::string GetKingdomColor(const KingdomDescriptor& kingdom) const = 0;

    void HandleEvent(const eEvent& event) override;

    // The colour of a player by name through the chat state; "WHITE" for an unknown player.
    std::string PlayerColor(const std::string& name) const;
    // Appends a line to the log and shows the whole log.
    void AppendChatLine(const std::string& line);
    const std::string& ChatLog() const { return m_chatLog; }

protected:
    // Sends a system line that every peer shows without a sender.
    static void SendSystemChatLine(const std::string& text);
    void FocusChild(const char* name);

private:
    int m_sessionType = ST_UNDEFINED;
    int m_sessionMode = SM_UNDEFINED;
    std::string m_chatLog;
};

// The concrete windows derive through this; it adds nothing.
template <class T>
class MultiplayerWindowTemplate : public MultiplayerWindowBase {
public:
    using MultiplayerWindowBase::MultiplayerWindowBase;
};

}  // namespace Game::Ui
