#pragma once
// The window "MISSION_SINGLE": the choice of a single mission. It lists every ".mi" file under
// "/map/Single_missions" (ids from "1" in the order found), shows the selected mission's name,
// briefing and picture ("mission_image.dds" beside the mission file), and tells the game states
// which mission is selected (7200024 with its location) and when to start it (7200020).
#include <string>

#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/utils/MissionInfo.h"

namespace xRender::xSprite {
class eSprite;
}

namespace Game::Ui {

class SelectSingleMissionWindow : public BaseWindow<SelectSingleMissionWindow> {
public:
    static constexpr const char* kWindowName = "MISSION_SINGLE";
    static constexpr const char* kClassName = "Game::Ui::SelectSingleMissionWindow";
    static constexpr const char* kList = "LIST_mission";
    static constexpr const char* kMissionsFolder = "/map/Single_missions";
    static constexpr int EV_START_SELECTED_MISSION = 7200020;
    static constexpr int EV_SELECT_MISSION = 7200024;
    static constexpr int EV_BACK = 7100044;

    SelectSingleMissionWindow();
    ~SelectSingleMissionWindow() override;

    // Closes the single missions' menu and opens this window, which collects the missions anew.
    bool OpenMissionChoice();
    // Collects the missions and fills the list; nothing is selected.
    void Refresh() override;
    // Shows the mission of that id and makes it the one to start; nothing for an unknown id.
    void SelectMission(const std::string& id);

    int OnInput(const GUI::InputEvent& event) override;
    void OnAfterDraw(float seconds) override;

    const MissionInfos& Missions() const { return m_missions; }
    xRender::xSprite::eSprite* MissionImage() const { return m_missionImage; }

    // The window's actions, in their order.
    static void RegisterActions();

private:
    void CollectSingleMissions();
    void ShowMissionTexts(const std::string& name, const std::string& description);
    void ReleaseMissionImage();

    MissionInfos m_missions;
    xRender::xSprite::eSprite* m_missionImage = nullptr;
    ButtonHotKey m_startKey;
    ButtonHotKey m_backspaceKey;
    ButtonHotKey m_escapeKey;
};

}  // namespace Game::Ui
