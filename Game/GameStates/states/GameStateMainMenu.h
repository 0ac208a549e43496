#pragma once
// The main menu. The first arrival plays the start-up videos (while "playStartupVideo" and the
// option "startup_video" allow); the menu window opens on the first tick after they ended or were
// skipped, and a missing profile list then sends the player to the profiles (evProfiles). Behind
// the menu the menu videos and music run; left alone for "mainMenuIdleVideoPeriod" half-seconds,
// the idle video plays.
#include "Game/gui/video/VideoPlayList.h"
#include "engine/core/HRTime.h"
#include "engine/core/SetVariable.h"
#include "gamestates/State.h"

namespace GameStates {

class GameStateMainMenu : public State {
public:
    static constexpr const char* kStartupPlayList = "/video/startup.playlist";

    explicit GameStateMainMenu(string name);
    string StateClassName() const override { return "GameStateMainMenu"; }

    bool OnActivate(const eEvent& event) override;
    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription& subscription) override;
    void OnDeactivate() override;

    // The menu videos and music, unless the menu list already runs.
    static void StartMenuVideos();
    void UpdateIdleVideo();
    void ResetIdleDeadline();

    // The two tunables (registered with the game states).
    static xSet::eBool& PlayStartupVideo();
    static xSet::eInt& IdleVideoPeriod();
    // The process's first activation of a main menu is still to come (tests set it again).
    static bool& FirstActivation();

    bool StartupListFinished() const;
    eHRTimeImpl::eTicks IdleDeadline() const { return m_idleDeadline; }

private:
    Game::Ui::VideoPlayList m_startupPlayList;
    eHRTimeImpl::eTicks m_idleDeadline;
    bool m_noProfile = false;
    // Set when the start-up list could not start: it counts as finished.
    bool m_startupFailed = false;
};

}  // namespace GameStates
