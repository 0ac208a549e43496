#include "Game/gui/interface/windows/multiplayer/MultiplayerFractionWindow.h"

#include <cstdio>

namespace Game::Ui {

MultiplayerFractionWindow& MultiplayerFractionWindow::Instance() {
    // Made after the interface's own tables, so it goes before them at exit.
    static MultiplayerFractionWindow window;
    return window;
}

MultiplayerFractionWindow::MultiplayerFractionWindow() : MultiplayerWindowTemplate(kWindowName) {
    for (const int id : {EV_CLIENT_JOINED, EV_CLIENT_LEFT, EV_CLIENT_READY}) SetHandler(id, true);
}

bool MultiplayerFractionWindow::Open(int type, int mode, const xScene::eLocation& location, int playerLimit) {
    const bool opened = BasicWindow::Open(2, 0);
    m_location = location;
    m_playerLimit = playerLimit;
    SetSessionMode(mode);
    SetSessionType(type);
    if (SetMission(location) && m_playerLimit == 0) m_playerLimit = m_mission.HumanPlayerCount();
    return opened;
}

bool MultiplayerFractionWindow::SetMission(const xScene::eLocation& location) {
    return ReadMultiplayerMissionInfo(location, m_mission);
}

std::string MultiplayerFractionWindow::GetKingdomColor(const KingdomDescriptor& kingdom) const {
    const int index = m_mission.IndexOf(kingdom.GetName().str());
    if (index < 0) return "WHILE";
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", m_mission.kingdoms[static_cast<size_t>(index)].color);
    return text;
}

}  // namespace Game::Ui
