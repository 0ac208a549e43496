#pragma once
// The window "SERVER_NAME_POPUP": the name and password of a new session (and, in the online
// lobby, whether the game is competitive). It asks the lobby to create the session and waits for
// the library's confirmation (7100035) or its reason for refusing (7100052).
#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "engine/core/Eventable.h"

namespace Game::Ui {

class ServerLoginWindow : public BaseWindow<ServerLoginWindow>, public InfrequentQuantSubscriber, public eEventable {
public:
    static constexpr const char* kWindowName = "SERVER_NAME_POPUP";
    static constexpr const char* kClassName = "Game::Ui::ServerLoginWindow";
    static constexpr int EV_SESSION_LOBBY_CLIENT = 7100035;
    static constexpr int EV_CONNECTION_MESSAGE = 7100052;
    static constexpr float kUpdatePeriod = 0.5f;

    ServerLoginWindow();
    ~ServerLoginWindow() override;

    // At layer 2, blocking.
    bool Open();
    void OnClose() override;
    int OnInput(const GUI::InputEvent& event) override;
    void OnInfrequentQuant() override;
    void HandleEvent(const eEvent& event) override;

    void CreateSession();
    void CancelSession();
    bool IsConnecting() const { return m_connecting; }

    static void RegisterActions();

private:
    bool m_connecting = false;
    ButtonHotKey m_escapeKey;
};

}  // namespace Game::Ui
