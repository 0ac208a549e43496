#pragma once
// The window "BRIEFING": a campaign mission's title ("briefing_title") and description
// ("mission_description") before it is loaded; the player's confirmation
// ("StartSelectedCampaignMissionAction") loads it. A movie-only level is started at once.
#include <string>

#include "Game/gui/interface/windows/BasicWindow.h"
#include "engine/scene/Location.h"

namespace Game::Ui {

class BriefingWindow : public BaseWindow<BriefingWindow> {
public:
    static constexpr const char* kWindowName = "BRIEFING";
    static constexpr const char* kClassName = "Game::Ui::BriefingWindow";

    BriefingWindow() : BaseWindow(kWindowName) {}

    // Keeps the location and shows the mission's texts; true when the mission was started at once
    // (the campaign manager's current mission is movie-only), else whether the window opened.
    bool Show(const xScene::eLocation& location, const std::string& missionName);
    // Asks for the kept location to be loaded and forgets it.
    void StartMission();

    const xScene::eLocation& MissionLocation() const { return m_location; }

    static void RegisterActions();

private:
    xScene::eLocation m_location;
    std::string m_missionName;
};

}  // namespace Game::Ui
