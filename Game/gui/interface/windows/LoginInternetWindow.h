#pragma once
// The window "INTERNET_LOGIN": the online service's login. It takes an e-mail address, a nickname
// and a password, remembers the first two in the active profile's online account, starts the
// multiplayer library for the online service and, when the library reports the login (7100084),
// hands over to the lobby in internet mode. The password goes to the library and nowhere else:
// no log, no profile, no property dump keeps it (its box is emptied once the library has it, on
// cancel, and whenever the window shows).
#include <string>
#include <vector>

#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "engine/core/Eventable.h"

namespace Game::Ui {

class LoginInternetWindow : public BaseWindow<LoginInternetWindow>, public eEventable {
public:
    static constexpr const char* kWindowName = "INTERNET_LOGIN";
    static constexpr const char* kClassName = "Game::Ui::LoginInternetWindow";
    static constexpr int EV_ONLINE_LOGIN = 7100084;
    static constexpr int EV_UPDATE = 13065;
    static constexpr const char* kGameName = "Tarvane2PC";

    LoginInternetWindow();
    ~LoginInternetWindow() override;

    // At layer 2, not blocking.
    bool Open();
    void OnOpen() override;
    int OnInput(const GUI::InputEvent& event) override;
    void HandleEvent(const eEvent& event) override;

    // Forced: the button was clicked (it is only active when every field is filled).
    void Connect(bool forced);
    void Cancel();
    // The registration explanation, whose confirmation visits the account page.
    void ShowRegistration();
    void VisitAccountPage();

    bool IsConnecting() const { return m_connecting; }
    const std::string& Nickname() const { return m_nickname; }
    const std::string& Email() const { return m_email; }

    // The three rating keys the login asks the service to keep, built once per process.
    static const std::vector<std::string>& RatingKeys();
    static void RegisterActions();

private:
    void FocusFirstEmpty(const std::string& email, const std::string& nick);
    void SetControlsActive(bool active);
    // Copies nickname and e-mail into the active profile and saves the profiles when they changed.
    void RememberAccount();
    std::string WindowText(const char* property) const;

    std::string m_nickname;
    std::string m_email;
    bool m_connecting = false;
    ButtonHotKey m_escapeKey;
};

}  // namespace Game::Ui
