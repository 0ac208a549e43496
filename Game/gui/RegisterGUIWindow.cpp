/*
 * Enters the game's window classes in the interface library's registry and gives game states a way
 * to close and reopen the window stack. Nearly all classes go through one template that takes the
 * id from the class itself; the message box registers itself. CloseAllWindows and
 * RestoreSavedWindows form a pair around the application's saved stack: what the first saves
 * before closing, the second can open again. No state is kept here, as the stack belongs to the
 * application.
 */
#include "Game/gui/RegisterGUIWindow.h"

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/gui/interface/windows/AftermathWindow.h"
#include "Game/gui/interface/windows/BriefingWindow.h"
#include "Game/gui/interface/windows/CampaignSelectWindow.h"
#include "Game/gui/interface/windows/CampaignWindow.h"
#include "Game/gui/interface/windows/ClientLoginWindow.h"
#include "Game/gui/interface/windows/CreditsWindow.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/InternetStatisticsWindow.h"
#include "Game/gui/interface/windows/LoadingScreenWindow.h"
#include "Game/gui/interface/windows/LoginInternetWindow.h"
#include "Game/gui/interface/windows/LordsTransferWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/MainMenuWindow.h"
#include "Game/gui/interface/windows/MissionLoadWindow.h"
#include "Game/gui/interface/windows/MissionSaveWindow.h"
#include "Game/gui/interface/windows/MultiplayerLobbyWindow.h"
#include "Game/gui/interface/windows/MultiplayerMenuWindow.h"
#include "Game/gui/interface/windows/OptionsWindow.h"
#include "Game/gui/interface/windows/ProfileWindow.h"
#include "Game/gui/interface/windows/QuestlogWindow.h"
#include "Game/gui/interface/windows/SelectSingleMissionWindow.h"
#include "Game/gui/interface/windows/ServerLoginWindow.h"
#include "Game/gui/interface/windows/SingleMissionMenuWinow.h"
#include "Game/gui/interface/windows/StrategicMapWindow.h"
#include "Game/gui/interface/windows/SysWaitWindow.h"
#include "Game/gui/interface/windows/ZQMessageBox.h"

namespace Game::Ui {

namespace {

// T must have a static kWindowName; a class without one does not compile here. The registration is
// made per type, so each class has a LogicWindowRegistrator of its own.
template <class T>
void Register() {
    GUI::LogicWindowRegistrator<T>::Registrate(T::kWindowName, false);
}

}  // namespace

// The calls run in the order written, so moving a line changes the registration order. A new
// window class needs its own line here.
void RegisterGUIWindow() {
    Register<CampaignSelectWindow>();
    Register<MainMenuWindow>();
    Register<CampaignWindow>();
    // Goes through the class's own function, so its id and options are set there and not by the
    // template above.
    ZQMessageBox::RegisterWindow();
    Register<MultiplayerLobbyWindow>();
    Register<MultiplayerMenuWindow>();
    Register<LoginInternetWindow>();
    Register<InternetStatisticsWindow>();
    Register<ServerLoginWindow>();
    Register<ClientLoginWindow>();
    Register<SysWaitWindow>();
    Register<BriefingWindow>();
    Register<AftermathWindow>();
    Register<LoadingScreenWindow>();
    Register<IngameMenuWindow>();
    Register<MissionLoadWindow>();
    Register<MissionSaveWindow>();
    Register<QuestlogWindow>();
    Register<SingleMissionMenuWinow>();
    Register<SelectSingleMissionWindow>();
    Register<StrategicMapWindow>();
    Register<OptionsWindow>();
    Register<CreditsWindow>();
    Register<ProfileWindow>();
    Register<LordsTransferWindow>();
    Register<MainGameWindow>();
}

void CloseAllWindows(bool remember) {
    GUI::Application& application = GUI::Application::Instance();
    // Saving has to come before closing, because afterwards the windows to remember are no longer
    // open. Without the flag nothing is saved by this call.
    if (remember) application.SaveWindowStack();
    application.CloseAllWindows();
}

void RestoreSavedWindows(bool restore) {
    // With false the open windows stay as they are, so a caller can pass its condition straight
    // in.
    if (restore) GUI::Application::Instance().GetWindowStack().RestoreSavedStack();
}

}  // namespace Game::Ui
