#pragma once
// The window "CAMPAIGN_MAP": the current campaign as a map with one marker "battle_<n>" per level.
// A marker's look and which of its buttons ("but_ended", "but_opened", "but_hidden") shows tell
// whether the level is completed, playable, locked or hidden; hovering a marker opens "PANEL_hint"
// with the level's name, difficulty, objectives, state and, for a locked level, the levels still
// to complete; clicking a marker prepares the level and asks for it to be loaded.
#include <string>

#include "GUI/SystemLevel/Messages/InputMessagesSpy.h"
#include "Game/Campaigns/Campaign.h"
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/video/VideoPlayList.h"
#include "engine/scene/Location.h"

namespace Game::Ui {

class StrategicMapWindow : public BaseWindow<StrategicMapWindow>, public GUI::InputMessagesSpy {
public:
    static constexpr const char* kWindowName = "CAMPAIGN_MAP";
    static constexpr const char* kClassName = "Game::Ui::StrategicMapWindow";
    // The skin's markers run from "battle_1" to "battle_30".
    static constexpr int kMarkers = 30;
    static constexpr int MT_MOUSEENTER = 17;
    static constexpr int MT_MOUSEEXIT = 18;

    enum MarkerKind { Completed = 0, Locked = 1, Hidden = 2, Playable = 3, NoLevel = 4 };
    using LevelSet = Campaigns::Campaign::LevelPtrList;

    // The map area: the window root's position and size.
    struct Area {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    StrategicMapWindow();
    // Leaves the interface's spies: no message reaches the window once it is gone.
    ~StrategicMapWindow() override;

    // Stores the four sets and lays the markers out: completed, playable, locked, hidden, then the
    // numbers left up to 30 invisible. Always true.
    virtual bool SetLevels(const LevelSet& hidden, const LevelSet& locked, const LevelSet& completed,
                           const LevelSet& playable);
    // Opens the map with its video (or background) and music and starts following the mouse.
    bool Show();

    // Prepare the named level of the playable (completed) set and ask for it to be loaded; a name
    // that is not in the set does nothing.
    void StartPlayableMission(const std::string& name);
    void StartCompletedMission(const std::string& name);
    // Whether the map offers the level as playable (its sets are laid out a frame after it opens).
    bool IsPlayable(const Campaigns::Level& level) const;
    // Whether the map offers the level as completed: its marker plays it again.
    bool IsCompletedOnMap(const Campaigns::Level& level) const;
    // Whether the sets are laid out since the map last opened: until then it offers nothing yet.
    bool LevelsLaidOut() const { return m_laidOut; }

    void ShowMissionHint(GUI::BaseComponent* component);
    void HideMissionHint();

    void OnClose() override;
    // Escape presses and clicks "but_sys_menu".
    int OnInput(const GUI::InputEvent& event) override;
    int OnMessage(int type, GUI::BaseComponent* component) override;

    const xScene::eLocation& SelectedLocation() const { return m_selected; }

    // "OpenSelectedCampaignMissionBriefingAction", "OpenSelectedCampaignMissionAftermathAction",
    // "OpenSelectedCampaignMissionInfoAction".
    static void RegisterActions();

private:
    Area ReadArea() const;
    void SetMissionMarker(const Campaigns::Level* level, const Area& area, int number, MarkerKind kind);
    void PrepareMission(const Campaigns::Level& level);
    void StartMission(const LevelSet& set, const std::string& name);

    xScene::eLocation m_selected;
    LevelSet m_completed;
    LevelSet m_playable;
    LevelSet m_locked;
    LevelSet m_hidden;
    bool m_hintEnabled = false;
    bool m_laidOut = false;
    VideoPlayList m_video;
    ButtonHotKey m_menuKey;
};

}  // namespace Game::Ui
