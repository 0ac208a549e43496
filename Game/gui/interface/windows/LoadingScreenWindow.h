#pragma once
// The window "LOADING_SCR": the loading screen. It covers the screen while the engine loads a
// scene, showing a picture and tips from the loading-screen lists, the mission's title and
// briefing, the step being loaded and a percentage. The engine does not return to the main loop
// while it loads, so the window draws itself from the load's progress events, at most about 16
// times a second. After a mission or a saved game has loaded in single play it waits, the game
// paused, for the start button; "StartGameProcess" then closes every window and opens the in-game
// main window.
#include <cstdint>
#include <memory>
#include <string>

#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/utils/loadingScreens.h"
#include "engine/core/Eventable.h"

namespace Game::Ui {

class LoadingScreenWindow : public BaseWindow<LoadingScreenWindow>, public eEventable {
public:
    static constexpr const char* kWindowName = "LOADING_SCR";
    static constexpr const char* kClassName = "Game::Ui::LoadingScreenWindow";
    static constexpr int EV_LOAD_PROGRESS = 13040;
    static constexpr int EV_LOAD_FINISHED = 13042;
    static constexpr int EV_PLAY_STARTED = 7000077;
    static constexpr int EV_CUT_SCENE_STARTS = 7000463;
    // Load modes.
    static constexpr int LOAD_OTHER = 0;
    static constexpr int LOAD_MISSION = 1;
    static constexpr int LOAD_SAVE = 2;

    LoadingScreenWindow() : BaseWindow(kWindowName) {}

    // Whether a scene with a location is loaded.
    static bool IsSceneLoaded();

    virtual void ShowForLoading();
    virtual void Finish();
    void Start();
    void ShowStartPrompt();
    // A refresh of the screen from a progress item (empty text: none); nothing within 0.06 s of
    // the last refresh.
    void Progress(const std::string* itemText);
    void LayoutTexts();

    void HandleEvent(const eEvent& event) override;
    void OnClose() override;
    int OnInput(const GUI::InputEvent& event) override;
    void OnBeforeUpdate(float seconds) override;
    void OnBeforeDraw(float seconds) override;
    void OnAfterDraw(float seconds) override;

    int LoadMode() const { return m_loadMode; }
    const std::string& StatusText() const { return m_status; }
    // Refreshes drawn since the window was made (tests and benchmarks).
    int Refreshes() const { return m_refreshes; }
    ScreenListManager& Lists() { return m_lists; }

    // Registers the window's action "StartGameProcess".
    static void RegisterActions();

private:
    void Subscribe(bool on);

    bool m_hasLastItem = false;
    std::string m_lastItem;
    std::string m_status;
    int m_loadMode = LOAD_OTHER;
    uint32_t m_lastRefresh = 0;
    ScreenListManager m_lists;
    int m_refreshes = 0;
};

// Notices the start of each scene load (engine event 13041), opens the loading screen and, while
// the engine's file cache is still filling, reports that as the first phase of the load.
class eDefaultSceneIODetector : public eEventable {
public:
    static constexpr int EV_LOAD_BEGINS = 13041;
    eDefaultSceneIODetector();
    ~eDefaultSceneIODetector() override;
    void HandleEvent(const eEvent& event) override;
};

}  // namespace Game::Ui

namespace Localization {
// "#" + name + "_briefing"; an empty name fails its precondition.
void GenerateBriefingKey(const std::string& name, std::string& key);
}  // namespace Localization
