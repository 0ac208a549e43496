/*
 * Gathers the action registration of nine multiplayer windows behind one function, so that a
 * caller needs none of their headers.
 */
#include "Game/gui/interface/windows/multiplayer/RegisterMultiplayerActions.h"

#include "Game/gui/interface/windows/ClientLoginWindow.h"
#include "Game/gui/interface/windows/InternetStatisticsWindow.h"
#include "Game/gui/interface/windows/LoginInternetWindow.h"
#include "Game/gui/interface/windows/MultiplayerLobbyWindow.h"
#include "Game/gui/interface/windows/MultiplayerMenuWindow.h"
#include "Game/gui/interface/windows/ServerLoginWindow.h"
#include "Game/gui/interface/windows/SysWaitWindow.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerFractionWindow.h"
#include "Game/gui/interface/windows/multiplayer/WaitingPlayersWindow.h"

namespace Game::Ui {

// The calls are static, so no window instance is passed in here. The header documents this
// sequence, so a line added or moved here needs the same change in that list.
void RegisterMultiplayerActions() {
    MultiplayerFractionWindow::RegisterActions();
    MultiplayerLobbyWindow::RegisterActions();
    MultiplayerMenuWindow::RegisterActions();
    ServerLoginWindow::RegisterActions();
    ClientLoginWindow::RegisterActions();
    LoginInternetWindow::RegisterActions();
    SysWaitWindow::RegisterActions();
    InternetStatisticsWindow::RegisterActions();
    WaitingPlayersWindow::RegisterActions();
}

}  // namespace Game::Ui
