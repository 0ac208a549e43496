#include "Game/gui/RegisterGUIActions.h"

#include "Game/GameStates/states/LevelCloseActions.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/gui/CommonActions.h"
#include "Game/gui/SaveReminderDialog.h"
#include "Game/gui/dynamic/DynamicControlActions.h"
#include "Game/gui/interface/windows/LoadingScreenWindow.h"
#include "Game/gui/interface/windows/AftermathWindow.h"
#include "Game/gui/interface/windows/BriefingWindow.h"
#include "Game/gui/interface/windows/CampaignSelectWindow.h"
#include "Game/gui/interface/windows/CreditsWindow.h"
#include "Game/gui/interface/windows/GameWindowActions.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/LordsTransferWindow.h"
#include "Game/gui/interface/windows/MessageBoxActions.h"
#include "Game/gui/interface/windows/MissionLoadWindow.h"
#include "Game/gui/interface/windows/MissionSaveWindow.h"
#include "Game/gui/interface/windows/SelectSingleMissionWindow.h"
#include "Game/gui/interface/windows/SingleMissionMenuWinow.h"
#include "Game/gui/interface/windows/frames/EntityCardPanel.h"
#include "Game/gui/interface/windows/frames/EntityInfoActions.h"
#include "Game/gui/interface/windows/frames/EntityListActions.h"
#include "Game/gui/interface/windows/frames/GameSpeedSwitcher.h"
#include "Game/gui/interface/windows/frames/GraveyardPanel.h"
#include "Game/gui/interface/windows/frames/HintPanelActions.h"
#include "Game/gui/interface/windows/frames/IngameChatPanel.h"
#include "Game/gui/interface/windows/frames/LordsSelectionPanel.h"
#include "Game/gui/interface/windows/frames/MagicPanelActions.h"
#include "Game/gui/interface/windows/frames/PartyCommandActions.h"
#include "Game/gui/interface/windows/frames/PartyManagerPanel.h"
#include "Game/gui/interface/windows/frames/PartyPanel.h"
#include "Game/gui/interface/windows/MainMenuActions.h"
#include "Game/gui/interface/windows/StrategicMapWindow.h"
#include "Game/gui/interface/windows/minimap/MinimapClickAction.h"
#include "Game/gui/interface/windows/OptionsWindow.h"
#include "Game/gui/interface/windows/ProductionPanel.h"
#include "Game/gui/interface/windows/QuestlogWindow.h"
#include "Game/gui/interface/windows/ProfileWindow.h"
#include "Game/gui/interface/windows/multiplayer/RegisterMultiplayerActions.h"

namespace Game::Ui {

// One list: the common actions, the save reminder, then each window's and panel's registration
// in this order as the windows arrive - the in-game message box, the in-game main window, the
// campaign select window, the dynamic control groups, the entity information, entity list,
// entity card and graveyard panels, the main menu, the hint, magic, production and two party
// panels, the minimap, the kingdom selection window, the lobby, the multiplayer menu, the server
// and client login windows, the online login window, the system wait window, the briefing, the
// aftermath, the loading screen, the in-game menu, the load window (two), the save window, the
// quest log, the single mission menu and selection, the strategic map, the options, the credits,
// the profiles, the hero transfer window, the game-speed switcher, the lords selection panel, the
// in-game chat, the chat-room creation and online statistics windows, the waiting-players window,
// the game states (three), and last the game states' "WinLevelDlgCloseAction".
void RegisterGUIActions() {
    // The actions manager lives as long as the process: an interface brought up again keeps the
    // actions registered the first time.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterCommonActions();
    SaveReminderDialog::Instance();
    // The reminder's stay button: closing it unsaved drops the request.
    GUI::ActionsManager::Instance().RegisterAction(new SaveReminderStayAction);
    RegisterMessageBoxActions();
    // The in-game main window's actions and its magic panel's.
    RegisterGameWindowActions();
    RegisterMagicPanelActions();
    GUI::Dynamic::RegisterDynamicControlActions();
    RegisterEntityInfoActions();
    RegisterEntityListActions();
    RegisterEntityCardActions();
    RegisterGraveyardActions();
    GUI::ActionsManager::Instance().RegisterAction(new ProductionListItemDbClickAction);
    OptionsWindow::RegisterActions();
    ProfileWindow::RegisterActions();
    LoadingScreenWindow::RegisterActions();
    RegisterMainMenuActions();
    RegisterHintPanelActions();
    // The two party panels': the hero party panel, the party manager panel, the party buttons.
    RegisterPartyPanelActions();
    RegisterPartyManagerActions();
    RegisterPartyCommandActions();
    RegisterMinimapActions();
    CampaignSelectWindow::RegisterActions();
    BriefingWindow::RegisterActions();
    AftermathWindow::RegisterActions();
    IngameMenuWindow::RegisterActions();
    MissionLoadWindow::RegisterActions();
    MissionLoadWindow::RegisterListActions();
    MissionSaveWindow::RegisterActions();
    RegisterQuestlogActions();
    SingleMissionMenuWinow::RegisterActions();
    SelectSingleMissionWindow::RegisterActions();
    StrategicMapWindow::RegisterActions();
    CreditsWindow::RegisterActions();
    LordsTransferWindow::RegisterActions();
    RegisterGameSpeedSwitcherActions();
    RegisterLordsSelectionActions();
    RegisterIngameChatActions();
    RegisterMultiplayerActions();
    GameStates::RegisterCampaignCloseActions();
    GameStates::RegisterLevelCloseActions();
}

}  // namespace Game::Ui
