#pragma once
// The window "LOGIN_POPUP": joins the session selected in the lobby, asking for its password
// first when it has one, and shows the connection's progress. A join that gets no answer within
// 30 seconds ends with "#uiServerDisconnect" and the OK button active again.
#include <cstdint>

#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "engine/core/Eventable.h"
#include "engine/net/Session.h"

namespace Game::Ui {

class ClientLoginWindow : public BaseWindow<ClientLoginWindow>, public InfrequentQuantSubscriber, public eEventable {
public:
    static constexpr const char* kWindowName = "LOGIN_POPUP";
    static constexpr const char* kClassName = "Game::Ui::ClientLoginWindow";
    static constexpr int EV_SESSION_LOBBY_CLIENT = 7100035;
    static constexpr int EV_CONNECTION_MESSAGE = 7100052;
    static constexpr float kUpdatePeriod = 1.0f;
    static constexpr double kGiveUpSeconds = 30.0;

    ClientLoginWindow();
    ~ClientLoginWindow() override;

    // Nothing without a session. At layer 1, blocking; a session without a password is joined at
    // once, one with a password asks for it.
    void Open(const Game::Multiplayer::FoundSession* session);
    void OnClose() override;
    int OnInput(const GUI::InputEvent& event) override;
    void OnInfrequentQuant() override;
    void HandleEvent(const eEvent& event) override;

    // The password was entered.
    void JoinSession();
    void CancelSession();
    bool IsConnecting() const { return m_connecting; }

    static void RegisterActions();

private:
    void StartWaiting();

    bool m_connecting = false;
    uint64_t m_connectStart = 0;
    ButtonHotKey m_escapeKey;
};

}  // namespace Game::Ui
