/*
 * Collects an e-mail address, a nickname and a password and turns them into an online login.
 * Opening fills the boxes from the active profile, and while the window is open and idle each
 * update event decides whether the OK button is active. Connect reads the boxes back, saves the
 * account, starts the multiplayer library and locks the controls; the later login event closes the
 * window and opens the lobby. The m_connecting flag ties these steps together: Connect sets it so
 * that updates leave the button alone, and the next opening clears it.
 */
#include "Game/gui/interface/windows/LoginInternetWindow.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/GameStates/BackEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/InitLanMultiplayer.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/InternetStatisticsWindow.h"
#include "Game/gui/interface/windows/MultiplayerLobbyWindow.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerKeys.h"
#include "Game/gui/interface/windows/multiplayer/WindowCallAction.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/platform/WindowCalls.h"

namespace Game::Ui {

namespace {

using namespace MultiplayerKeys;

constexpr const char* kEmailEdit = "eMail_text";
constexpr const char* kNameEdit = "internet_name_text";
constexpr const char* kPasswordEdit = "internet_pwd_text";
constexpr const char* kOk = "BUTTON_ok";
// The service's product and its account page; no real service is reached from here.
constexpr int kProductId = 0;
constexpr const char* kAccountPage = "https://accounts.example.invalid/tarvane";

// The online service's game key, made at run time rather than kept as one literal. It is a
// placeholder: no real key ships with the game.
std::string OnlineGameKey() { return std::string(6, 'X'); }

ProfileManager* Profiles() { return Application::Instance().GetProfileManager(); }

LoginInternetWindow* Window() { return LoginInternetWindow::Instance(); }

// Forced when the button itself fired it.
class ConnectAction : public GUI::Action {
public:
    ConnectAction() : Action(true) { m_name = "Internet_ConnectGameSpy"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* sender, const GUI::InputEvent*) override {
        // A null sender counts as not forced, so Connect then checks the fields itself.
        if (LoginInternetWindow* window = Window()) window->Connect(sender && sender->GetName() == kOk);
    }
};

}  // namespace

LoginInternetWindow::LoginInternetWindow()
    : BaseWindow(kWindowName), m_escapeKey(GUI::HotKey(Key(ESCAPE, 0)), this, "BUT_close") {
    // Both subscriptions are undone in the destructor; an event id added here needs its
    // counterpart there.
    SetHandler(EV_ONLINE_LOGIN, true);
    SetHandler(EV_UPDATE, true);
}

LoginInternetWindow::~LoginInternetWindow() {
    SetHandler(EV_ONLINE_LOGIN, false);
    SetHandler(EV_UPDATE, false);
}

void LoginInternetWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new ConnectAction);
    actions.RegisterAction(new WindowCallAction<LoginInternetWindow, &LoginInternetWindow::ShowRegistration>("Internet_RegistrateGameSpy"));
    actions.RegisterAction(new WindowCallAction<LoginInternetWindow, &LoginInternetWindow::Cancel>("Internet_CancelConnect"));
    // ShowRegistration passes this same name to the message box as its action, so the two strings
    // must stay identical.
    actions.RegisterAction(new WindowCallAction<LoginInternetWindow, &LoginInternetWindow::VisitAccountPage>("Internet_VisitGameSpy"));
}

const std::vector<std::string>& LoginInternetWindow::RatingKeys() {
    // The static vector outlives every call, so the returned reference stays valid while Connect
    // passes both it and its size to the library.
    static const std::vector<std::string> keys{"ARENA_ELO_RATING_1V1", "ARENA_ELO_RATING_2V2", "ARENA_ELO_RATING_FREE_4_ALL"};
    return keys;
}

bool LoginInternetWindow::Open() { return BasicWindow::Open(2, 0); }

std::string LoginInternetWindow::WindowText(const char* property) const {
    const GUI::PropertyValue value = GUI::Application::Instance().GetComponentPropertyValue(GetName(), property);
    // A property of another type reads as empty text, which Connect and the update check treat
    // like an unfilled box.
    return value.GetType() == GUI::VT_STRING ? value.GetString() : std::string();
}

void LoginInternetWindow::OnOpen() {
    BaseWindow::OnOpen();
    ProfileManager* profiles = Profiles();
    // Without a profile manager both values start empty and the focus goes to the e-mail box.
    m_nickname = profiles ? profiles->GetProfile().nick : std::string();
    m_email = profiles ? profiles->GetProfile().email : std::string();
    {
        GUI::AutoChangeProperty batch(this);
        batch.SetString("email_text", m_email).SetString("nick_text", m_nickname).SetString("psw_text", "");
        batch.SetBool("wait_panel_vis", false);
    }
    // The flag and the controls are reset together, which undoes the lock that an earlier Connect
    // left behind.
    m_connecting = false;
    SetControlsActive(true);
    FocusFirstEmpty(m_email, m_nickname);
}

void LoginInternetWindow::SetControlsActive(bool active) {
    for (const char* control : {kOk, kEmailEdit, kNameEdit, kPasswordEdit}) SetChildActive(control, active);
}

void LoginInternetWindow::FocusFirstEmpty(const std::string& email, const std::string& nick) {
    GUI::VisualWindow* window = GetVisualWindow();
    if (!window) return;
    // The e-mail is tested before the nickname: with a filled e-mail and an empty nickname the
    // name box gets the focus, and with both filled it is the password box, whose content is not
    // examined.
    window->SetFocusedComponentByName(email.empty() ? kEmailEdit : nick.empty() ? kNameEdit : kPasswordEdit);
}

void LoginInternetWindow::RememberAccount() {
    ProfileManager* profiles = Profiles();
    if (!profiles) return;
    Profile& profile = profiles->GetProfile();
    // An unchanged account returns here, so repeated logins or cancels do not save the profiles
    // again.
    if (profile.nick == m_nickname && profile.email == m_email) return;
    profile.nick = m_nickname;
    profile.email = m_email;
    profiles->Save();
}

void LoginInternetWindow::Connect(bool forced) {
    const std::string password = WindowText("psw_text");
    m_nickname = WindowText("nick_text");
    m_email = WindowText("email_text");
    // An unforced attempt with a gap starts nothing and saves nothing; it only moves the focus.
    // With e-mail and nickname present but no password, the focus lands on the password box.
    if (!forced && (password.empty() || m_nickname.empty() || m_email.empty())) {
        FocusFirstEmpty(m_email, m_nickname);
        return;
    }
    RememberAccount();
    if (InternetStatisticsWindow* statistics = InternetStatisticsWindow::Instance()) statistics->MarkNotReceived();
    GameStates::InitLanMultiplayer(m_nickname);
    Game::Multiplayer::InitGameSpy(kGameName, OnlineGameKey(), kProductId, m_email, password, 1, RatingKeys(),
                                   static_cast<int>(RatingKeys().size()));
    Game::Multiplayer::GameSpyActivateLobbyServices(true);
    // While this is set, HandleEvent skips its update check; otherwise the next update would set
    // the OK button by the text boxes and override the lock applied below.
    m_connecting = true;
    SetControlsActive(false);
    // The library has the password now; the box does not keep it.
    GUI::AutoChangeProperty(this).SetBool("wait_panel_vis", true).SetString("psw_text", "");
}

void LoginInternetWindow::Cancel() {
    m_nickname = WindowText("nick_text");
    m_email = WindowText("email_text");
    // Cancelling still keeps the e-mail and nickname as typed, and both are read before the window
    // closes.
    RememberAccount();
    GUI::AutoChangeProperty(this).SetString("psw_text", "");
    Close();
    eEvent(GameStates::evBack.id, new BackEventData()).Send();
}

void LoginInternetWindow::ShowRegistration() {
    GUI::ShowLocalizedSystemMessageWithActions("#uiRegister_text", "#uiRegister_header", "Internet_VisitGameSpy", nullptr);
}

void LoginInternetWindow::VisitAccountPage() {
    xPlatform::ShellExecuteA(nullptr, nullptr, kAccountPage, nullptr, nullptr, 1);
}

int LoginInternetWindow::OnInput(const GUI::InputEvent& event) { return EnterAndEscape(*this, m_escapeKey, event); }

void LoginInternetWindow::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_ONLINE_LOGIN) {
        // The login window closes even if there is no lobby instance to open.
        Close();
        if (MultiplayerLobbyWindow* lobby = MultiplayerLobbyWindow::Instance())
            lobby->Open(MultiplayerWindowBase::ST_INTERNET, MultiplayerWindowBase::SM_JOIN);
        return;
    }
    // The check is skipped during a connection attempt, when the controls must stay locked, and
    // while the window is closed.
    if (event.Id() == EV_UPDATE && !m_connecting && IsOpened())
        SetChildActive(kOk, !WindowText("psw_text").empty() && !WindowText("nick_text").empty() &&
                                !WindowText("email_text").empty());
}

}  // namespace Game::Ui
