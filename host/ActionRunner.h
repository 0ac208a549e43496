#pragma once
// The host's actions, run on the running application frame by frame: console lines, scripts and
// the list at once; a level's route and quanta, the played minutes (host/GameReport.h) and the
// multiplayer waits over the frames they take. A player who leaves the running game is told on
// standard output, by name, with the step from which the game goes on without them
// ("multiplayer: the game goes on without Beta (client 2) from step 206"); Ctrl-C or SIGTERM ends
// a network peer cleanly, in the lobby as in the game: it leaves its session (the others go on at
// once; the host's leave ends the session for its joiners) and says so ("multiplayer: ended by
// SIGTERM: this peer left its session"). Once the after-match of a won campaign level is on its
// way they no longer end any run at once: the level is first left (see below), then the run ends
// as on the signal. A signal the run was started with ignored stays ignored.
//
// A won campaign level whose heroes go on in the campaign is left in the frame its after-match
// opens, once the result line and the tables are printed: the after-match's proceed, then the
// lords' transfer and its close (host/LevelRun.h). The profile is written once, with the win, the
// lord and the crown, so a kill at any point before leaves the level as it was before (not won),
// never won without its lord. The actions after it meet the campaign's strategic map, with no
// level loaded. Any other after-match (lost, a single mission, multiplayer) stays open to the
// run's end.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/net/Session.h"
#include "host/CommandLine.h"
#include "host/GameReport.h"
#include "host/LevelRun.h"

namespace Game::Multiplayer {
class Network;
}

namespace Host {

// Runs the host's actions on the running game, one frame after another: console lines, scripts
// and the list at once, a level and its quanta over the frames they take. When all have run, the
// game quits.
class eActionRunner : public eEventable {
public:
    // `editor`: the game runs its editor, which has no missions to walk to: levels load directly.
    // `verbose`: a level's print lists its scene extenders too.
    eActionRunner(std::vector<eAction> actions, bool editor, bool verbose, Game::Multiplayer::Network* network);
    ~eActionRunner() override;

    void HandleEvent(const eEvent& event) override;

    bool Ok() const { return m_ok; }

private:
    void Step();
    void Quit();
    // No action after the one that failed runs (a level not reached, a failed multiplayer wait).
    void EndActions();
    // Leaves the won campaign level whose after-match is open (LeaveWonCampaignLevel), then writes
    // the profile once with all it stored.
    void LeaveWonLevel();
    // The profile's saves held since the win are written (once, when any was asked for).
    void ReleaseProfileSaves();

    // True when the action goes on in the frames that follow.
    bool Run(const eAction& action);

    // A multiplayer wait's frame: true once it is over (met, or failed after a message).
    bool Await();

    // Runs console text of the host's own, its answers on standard output.
    template <class Work>
    bool Answering(const Work& run);

    // The mission route's frame; true once the level plays (its quanta are then counted) or the
    // route failed.
    bool Route();

    // The level plays `quanta` frames, then it is printed.
    bool Play(uint32_t quanta, bool contentPrinted);

    // The played minutes: a line as each ends on the game's clock, then the tables; true once they
    // are printed. A game that holds (the mission ended) ends them early.
    bool Report();

    struct eReport {
        uint32_t start = 0;  // the game's clock (ms) when the minutes began
        uint64_t next = 1;   // the minute whose line comes next
        uint64_t last = 0;   // the minute whose line ends them
        // The game's time at the clock's moment `clock`, counted on from the start past the
        // clock's wrap (a save may be made near its end).
        uint64_t Time(uint32_t clock) const { return uint64_t{start} + static_cast<uint32_t>(clock - start); }
    };

    // A won campaign level's after-match: still to open (the profile's saves held), open and to
    // be left once the action's output is printed, or left, on its way to the strategic map.
    enum class eWin { None, Pending, Leave, ToMap };

    std::vector<eAction> m_actions;
    eWin m_win = eWin::None;
    int m_mapFrames = 0;
    bool m_editor = false;
    Game::Multiplayer::Network* m_network = nullptr;
    const eAction* m_awaiting = nullptr;
    std::chrono::steady_clock::time_point m_awaitSince;
    std::vector<Game::Multiplayer::SessionClient> m_lobbySeen;  // the session's clients as the wait last looked
    uint32_t m_playTarget = 0;
    uint32_t m_lastStep = 0;
    bool m_verbose = false;
    std::optional<eReport> m_report;
    Host::MatchWatch m_watch;
    std::unique_ptr<Host::MissionRoute> m_route;
    uint32_t m_routeQuanta = 0;
    uint64_t m_quantaTarget = 0;
    std::size_t m_next = 0;
    uint32_t m_framesLeft = 0;
    bool m_printPending = false;
    bool m_contentPrinted = false;
    bool m_ok = true;
    bool m_inside = false;
    bool m_hostCallsWait = false;
    bool m_left = false;
};

}  // namespace Host
