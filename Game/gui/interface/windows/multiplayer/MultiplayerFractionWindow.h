#pragma once
// The session room "MULT_FRACTION_NEW", where the players of one session take their kingdoms
// before play. So far it is opened with the session's type, mode, mission location and player
// limit, reads the mission and counts its human-player kingdoms, and colours chat lines by the
// kingdoms' colours; the markers, player rows, readiness and start are not built yet.
#include <string>

#include "Game/gui/MultiplayerMissionInfo.h"
#include "Game/gui/interface/windows/MultiplayerWindowBase.h"
#include "engine/scene/Location.h"

namespace Game::Ui {

class MultiplayerFractionWindow : public MultiplayerWindowTemplate<MultiplayerFractionWindow> {
public:
    static constexpr const char* kWindowName = "MULT_FRACTION_NEW";

    // The one instance, made on first use.
    static MultiplayerFractionWindow& Instance();

    // Opens at layer 2, not blocking; the mission is read and a limit of 0 becomes the number of
    // its human-player kingdoms. Answers whether the window opened.
    bool Open(int type, int mode, const xScene::eLocation& location, int playerLimit);
    // Reads the mission; false when it cannot be read.
    bool SetMission(const xScene::eLocation& location);
    int HumanKingdomCount() const { return m_mission.HumanPlayerCount(); }
    int PlayerLimit() const { return m_playerLimit; }
    const xScene::eLocation& Location() const { return m_location; }

    // "0x%x" of the mission kingdom's colour; "WHILE" for a kingdom the mission does not list.
    std::string GetKingdomColor(const KingdomDescriptor& kingdom) const override;

private:
    MultiplayerFractionWindow();

    xScene::eLocation m_location;
    MultiplayerMissionInfo m_mission;
    int m_playerLimit = 0;
};

}  // namespace Game::Ui
