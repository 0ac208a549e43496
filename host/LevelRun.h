#pragma once
// The host's headless level run on the running application: `tarvane --level NAME --quanta N`.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/DebugCapture.h"

namespace Host {

// Loads the level (a location "folder:level", or a folder whose last part names the level) and
// plays it as starting a mission does: the scene switches to game mode and gets its current
// player, and the level's camera is set up. False (after a message) when the level does not load.
// The level stays loaded (for the console commands that follow) until CloseLevel or the next
// level. Its frames are the application's (PrintLevel once they have run).
bool LoadLevel(const std::string& level);
// Whether a level is loaded.
bool LevelLoaded();
// Prints the level: its location, the quanta and game time and, unless `contentPrinted`, its
// entities by definition and id and the count of its scene extenders, with `extenders` their
// names too.
void PrintLevel(bool contentPrinted, bool extenders);
// Closes the loaded level, if any.
void CloseLevel();

}  // namespace Host

namespace Host {

// The single-mission route a player takes to a level, driven one frame at a time: from the main
// menu (evSingleGame, then evLoadSelectedMission with the location; the profiles screen is left
// for the menu first), or from a running level (evLoadSelectedMission: unloaded, then loaded).
// The loading screen's start ("StartGameProcess") is pressed when it is shown.
class MissionRoute {
public:
    enum class eStep { Going, Playing, Failed };

    explicit MissionRoute(std::string level) : m_level(std::move(level)) {}
    // The campaign route to the level of that name of the campaign the campaign menu selects:
    // from the main menu (evCampaign) to the strategic map, whose marker of the level is pressed
    // once the map offers it: a playable level's, or a won level's "completed" marker, which plays
    // it again. A campaign that is completed is refused. An after-match met on the way (a lost
    // level's) is left by its proceed.
    static MissionRoute Campaign(std::string level) {
        MissionRoute route(std::move(level));
        route.m_campaign = true;
        return route;
    }
    // Called once a frame until it answers Playing (the level state runs, the loading screen is
    // gone) or Failed (after a message: the level did not load, or the route is closed).
    eStep Advance();

private:
    // The campaign route's steps before its level is requested; why the level cannot be played
    // once the strategic map tells (the campaign holds no such level, is completed, or the level
    // is not open yet), else "".
    std::string AdvanceCampaign(const std::string& state);

    std::string m_level;
    // The load's error reports, for the message when the level did not load.
    std::unique_ptr<xDebug::eCapture> m_errors;
    bool m_requested = false;
    bool m_campaign = false;
    int m_frames = 0;
};

// Where the after-match of a level that was won stands: its window not open yet (the after-match
// state opens it on its next frame), open, or gone on without it (a level without after-match).
enum class eWonAftermath { Pending, Open, Gone };
eWonAftermath WonAftermath();
// A won campaign level whose heroes go on in the campaign, its after-match open, is left at once as
// its player leaves it: the after-match's proceed, then the lords' transfer, where the lord already
// in the slot stays (the level's stored lord, brought back when the level is played again) and an
// empty slot takes the first of the player's heroes who is no lord yet, and its close, which stores
// the lord and the crown. False, with nothing done, for any other after-match.
bool LeaveWonCampaignLevel();
// Whether the campaign's strategic map is the game's state (its mission selection).
bool CampaignMapReached();
// Whether a level of the running campaign is being played: a campaign is selected and has a
// current mission.
bool CampaignMissionRuns();

// The full path of the game-state tree's active leaf (".\GameStateMain\GameStateMainMenu"), or
// empty before the tree runs.
std::string ActiveStatePath();

}  // namespace Host
