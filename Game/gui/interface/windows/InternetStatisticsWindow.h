#pragma once
// The window "INTERNET_STATISTICS": the player's statistics on the online service - the three
// ratings, career wins and losses, match and disconnect counters, and the sums of days, money,
// heroes, buildings and monsters. The lobby asks for them once per login; the answer fills the
// two value lists "TMP_LIST_STATISTIC" and "TMP_LIST_STATISTIC2".
#include <string>
#include <vector>

#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/multiplayer/StatisticText.h"
#include "engine/core/Eventable.h"

namespace Game::Ui {

class InternetStatisticsWindow : public BaseWindow<InternetStatisticsWindow>, public eEventable {
public:
    static constexpr const char* kWindowName = "INTERNET_STATISTICS";
    static constexpr const char* kClassName = "Game::Ui::InternetStatisticsWindow";
    static constexpr const char* kStatsTable = "PlayerStats_v1";
    static constexpr int EV_INTERNET_STATISTICS = 7000119;
    static constexpr int EV_BACK_TO_GAME = 7000117;

    InternetStatisticsWindow();

    // At layer 2, not blocking, with the player's name and the names of the values.
    bool Open();
    int OnInput(const GUI::InputEvent& event) override;

    // Asks the service for the player's statistics unless they arrived already.
    void RequestStatistics();
    void OnStatisticsReceived(const StatRecords& records);
    void MarkNotReceived() { m_received = false; }
    bool Received() const { return m_received; }

    // The 16 statistic names asked for, in the order the service is asked, built once.
    static const std::vector<std::string>& RequestedKeys();
    static void RegisterActions();

private:
    bool m_received = false;
    ButtonHotKey m_escapeKey;
};

}  // namespace Game::Ui
