/*
 * Paces the main menu from the frame tick. OnActivate starts the start-up list, closes the windows
 * and ends multiplayer; each EVENT_QUANT then checks whether the start-up videos are over before
 * it opens the menu window and the videos behind it. m_idleDeadline is the common timer, moved on
 * by activation and by playing videos, and once it has passed the idle list replaces the menu
 * videos. OnDeactivate ends the start-up and idle lists but leaves the menu list alone;
 * GameStateLevel stops that one when a mission begins.
 */
#include "Game/GameStates/states/GameStateMainMenu.h"

#include <cstdio>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/states/MenuVideos.h"
#include "Game/SaveLoad/ZQOptions.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/RegisterGUIWindow.h"
#include "Game/gui/interface/windows/CampaignWindow.h"
#include "Game/gui/interface/windows/MainMenuWindow.h"
#include "Game/gui/interface/windows/utils/loadingScreens.h"
#include "Game/user/ProfileManager.h"
#include "StdLibrary/Std/LogManager.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/MemoryReport.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"
#include "engine/net/Multiplayer.h"
#include "engine/platform/Clock.h"
#include "gamestates/EventSubscription.h"

namespace GameStates {

namespace {

bool StartupVideoOption() {
    bool on = true;
    Game::ZQOptions::Get("game_specific/startup_video", on);
    return on;
}

// False also means that there is no window manager yet, so ReceiveEvent checks IsInitialize()
// itself before it takes false as a reason to show the menu.
bool MainMenuOnTop() {
    if (!GUI::LogicWindowManager::IsInitialize()) return false;
    const std::string top = GUI::Application::Instance().GetTopWindowName();
    return top == Game::Ui::MainMenuWindow::kWindowName;
}

// While this box is on top, the tick does not put the menu window over it.
bool SystemBoxOnTop() {
    return GUI::LogicWindowManager::IsInitialize() && GUI::Application::Instance().GetTopWindowName() == "SYSTEM_MSG";
}

}  // namespace

xSet::eBool& GameStateMainMenu::PlayStartupVideo() { return xSet::RegisterBool("playStartupVideo", true); }

xSet::eInt& GameStateMainMenu::IdleVideoPeriod() { return xSet::RegisterInt("mainMenuIdleVideoPeriod", 180); }

bool& GameStateMainMenu::FirstActivation() {
    static bool first = true;
    return first;
}

// The deadline starts out already due; OnActivate moves it on before the idle check matters.
GameStateMainMenu::GameStateMainMenu(string name) : State(std::move(name)), m_idleDeadline(eHRTimeImpl::Current()) {
    Game::Ui::ScreenListManager::SetMainMenuReached(false);
}

bool GameStateMainMenu::StartupListFinished() const {
    // An empty list alone is not enough: it must also have been started, or a list not yet played
    // would count as finished.
    return m_startupFailed || (m_startupPlayList.Active() && m_startupPlayList.Tracks().empty());
}

bool GameStateMainMenu::OnActivate(const eEvent& event) {
    Game::Ui::ScreenListManager::SetMainMenuReached(true);
    char seconds[64];
    // Milliseconds to seconds: 12345 ticks are logged as "12.3450". The count runs from the log's
    // start tick, so a later return to the menu logs the time since then, not the length of a
    // load.
    std::snprintf(seconds, sizeof seconds, "%.4f",
                  static_cast<double>(xPlatform::RealTickCount() - LogManager::GetStartTick()) * 0.001);
    StdLib::LogStream() << LOG_PREFIX("Startup") << "**** GameStateMainMenu - MAIN MENU LOADED in " << seconds << " seconds"
                        << std::endl;
    StdLib::DumpMemoryStatus("Before GameStateMainMenu::OnActivate()", 17);
    State::OnActivate(event);
    xSet::eBool& playStartup = PlayStartupVideo();
    if (playStartup.Get()) {
        if (StartupVideoOption() && !StartupListFinished()) {
            if (!m_startupPlayList.PlayListFile(kStartupPlayList, 1)) {
                xDebug::Warning(0, ".\\GameStates\\states\\GameStateMainMenu", 155,
                                "can not play startup videos (maybe the videos list is empty)");
                // Makes StartupListFinished() true, so the next tick opens the menu instead of
                // waiting for videos that will not come.
                m_startupFailed = true;
            }
        } else {
            // Reached on the first activation after the videos ended or with the option off; from
            // then on the variable alone skips them.
            playStartup.Assign(false);
            playStartup.OnChanged();
        }
    }
    Game::Ui::CloseAllWindows(false);
    Game::Multiplayer::Done();
    if (Game::CampaignsManager* campaigns = Game::Application::Instance().GetCampaignsManager())
        campaigns->data.currentCampaign = Campaigns::CampaignGraphStruct::noCampaignsSelected;
    ResetIdleDeadline();
    StdLib::DumpMemoryStatus("After GameStateMainMenu::OnActivate()", 17);
    if (FirstActivation()) {
        Game::ProfileManager* profiles = Game::Application::Instance().GetProfileManager();
        // Tried once per process. A missing manager and a failed load count the same, and the tick
        // that opens the menu acts on the flag.
        m_noProfile = !(profiles && profiles->Load());
        FirstActivation() = false;
    }
    if (event.Id() == evBackToPreviousState.id) {
        Game::Ui::CloseAllWindows(false);
        if (GUI::LogicWindowManager::IsInitialize()) Game::Ui::CampaignWindow::Show();
    }
    return true;
}

bool GameStateMainMenu::ReceiveEvent(const eEvent& event) {
    if (event.Id() != EVENT_QUANT) return false;
    // The variable can still be true after the list has run out, since only an activation clears
    // it, so the list is asked as well.
    if (!PlayStartupVideo().Get() || !StartupVideoOption() || StartupListFinished()) {
        if (GUI::LogicWindowManager::IsInitialize() && !MainMenuOnTop() && !SystemBoxOnTop()) {
            Game::Ui::MainMenuWindow::Show();
            if (m_noProfile) {
                // Cleared before sending, so the player is sent to the profiles only once.
                m_noProfile = false;
                evProfiles.Send();
            }
        }
        // Also brings the menu videos back once the idle video has ended.
        if (!MenuIdlePlayList().IsPlaying()) StartMenuVideos();
    }
    UpdateIdleVideo();
    return false;
}

void GameStateMainMenu::Subscribe(EventSubscription& subscription) { subscription.Subscribe(EVENT_QUANT); }

void GameStateMainMenu::StartMenuVideos() {
    // Called on every tick, so without this check the list and the music would start over each
    // time.
    if (MenuPlayList().Active()) return;
    MenuPlayList().PlayListFile(kMenuPlayList, 6);
    Game::Sound::PlayTag(kMainMenuMusic);
}

void GameStateMainMenu::ResetIdleDeadline() {
    // The period counts half-seconds: the default 180 gives 180 * 0.5 = 90 seconds. A changed
    // value takes effect at the next reset.
    m_idleDeadline = eHRTimeImpl::Current() + eHRTimeImpl::FromSecond(IdleVideoPeriod().Get() * 0.5);
}

void GameStateMainMenu::UpdateIdleVideo() {
    if (m_startupPlayList.IsPlaying() || MenuIdlePlayList().IsPlaying()) {
        // Moved on at every tick of a playing video, so the wait is counted from the video's end.
        ResetIdleDeadline();
        return;
    }
    if (eHRTimeImpl::Current() < m_idleDeadline) return;
    Game::Sound::PlayForState(31);
    ResetIdleDeadline();
    StopMenuVideos();
    MenuIdlePlayList().PlayListFile(kMenuIdlePlayList, 1);
}

void GameStateMainMenu::OnDeactivate() {
    m_startupPlayList.Clear();
    MenuIdlePlayList().Stop();
    // Existing() is used here so that a window that was not opened is simply skipped.
    if (Game::Ui::CampaignWindow* campaign = Game::Ui::CampaignWindow::Existing()) campaign->Close();
    if (Game::Ui::MainMenuWindow* menu = Game::Ui::MainMenuWindow::Existing()) menu->Close();
    State::OnDeactivate();
}

}  // namespace GameStates
