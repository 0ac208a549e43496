#pragma once
// The window "AFTERMATH": the end of a mission, in single play, in a campaign and in multiplayer.
// It shows victory or defeat, up to four players' kingdoms with their game statistics and a
// background video, and offers proceed and replay (replay only outside multiplayer). While it is
// the top window the game is paused (never in multiplayer).
//
// Opening it for a result first settles the campaign: a won mission that is a playable level of the
// running campaign is completed with a gold victory (7000118 follows, which stores the progress
// into the profile); winning a movie-only level or one without aftermath goes on at once, without
// the window. When that completes the campaign (7000113, also sent for the campaign's final level
// itself) the window plays the campaign's completion movie and, when it has ended, closes and sends
// evCredits; the way back from the credits reopens it with the after-credits video.
//
// Proceed: into the lords transfer window after a won campaign mission whose level keeps heroes,
// else evDone (evBackToMainMenu in multiplayer). Replay: the same mission loads again
// (evLoadSelectedMission), a completed campaign's last level first made playable again.
#include <string>

#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/GamePauser.h"
#include "Game/gui/video/VideoPlayList.h"
#include "engine/core/Eventable.h"

namespace Game::Ui {

class AftermathWindow : public BaseWindow<AftermathWindow>, public GamePauser, public eEventable {
public:
    static constexpr const char* kWindowName = "AFTERMATH";
    static constexpr const char* kClassName = "Game::Ui::AftermathWindow";
    static constexpr int EV_CAMPAIGN_COMPLETED = 7000113;
    static constexpr int EV_CAMPAIGN_PROGRESS = 7000118;
    static constexpr int EV_WINDOW_SHOWN = 10021;
    static constexpr int MAX_COLUMNS = 4;
    static constexpr const char* kWinPlayList = "/video/winMission.playlist";
    static constexpr const char* kLosePlayList = "/video/loseMission.playlist";
    static constexpr const char* kAfterCreditsPlayList = "/video/aftercredits.playlist";

    AftermathWindow();
    ~AftermathWindow() override;

    // Settles the campaign and shows the window for the result (non-zero: lost), or proceeds at
    // once (true then). False when the window could not be opened.
    bool Open(int lost);
    using GUI::LogicWindow::Open;
    // Opens the window again as it was (the way back from the credits).
    bool Reopen();
    void PlayAfterCredits();
    // Ends the pause, forgets the mission, stops the mission video and closes the window.
    virtual bool Close();
    // Proceed and replay.
    bool Done();
    bool Replay();
    // A won campaign mission whose level keeps heroes: the campaign runs and is not completed, the
    // mission names one of its levels that has an aftermath, is no movie and is completed.
    static bool ShouldTransferLords();

    void OnOpen() override;
    void OnBecomeTop() override { Pause(); }
    void OnLoseTop() override { Resume(); }
    // Enter proceeds, R replays; every key event is taken.
    int OnInput(const GUI::InputEvent& event) override;
    void OnBeforeUpdate(float seconds) override;
    void HandleEvent(const eEvent& event) override;

    // AftermathWindowReplyLevel, AftermathWindowDoneLevel.
    static void RegisterActions();

    int Lost() const { return m_lost; }
    const std::string& Mission() const { return m_mission; }
    bool FinalMoviePlaying() const { return m_finalMoviePlaying; }
    bool AfterCreditsPlaying() const { return m_afterCreditsPlaying; }
    const VideoPlayList& MissionVideo() const { return m_missionVideo; }

private:
    // True when the window is not to be shown: the mission was a won level without aftermath.
    bool CompleteCampaignMission();
    void PlayMissionVideo();
    void FillStatistics();

    int m_lost = 0;
    std::string m_mission;
    VideoPlayList m_missionVideo;
    VideoPlayList m_finalMovie;
    VideoPlayList m_afterCredits;
    bool m_campaignCompleted = false;
    bool m_finalMoviePlaying = false;
    bool m_afterCreditsPlaying = false;
    ButtonHotKey m_proceedKey;
    ButtonHotKey m_replayKey;
};

// Opens the running campaign's last level again after the campaign was completed, so that
// replaying it counts anew: the profile's entry loses its completed mark, the level's stored result
// becomes "none" and unhidden, the campaign reloads its state from the entry, the level becomes the
// current mission and the profiles are saved. Nothing without a completed running campaign.
void ReopenCampaignFinalLevel();

}  // namespace Game::Ui
