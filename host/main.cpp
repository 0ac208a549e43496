// The host: fills the registries in the order of the subsystems, hands its command line to the
// engine and runs the game (App_Run): the application's start-up mounts the resource folders of
// the data folder (engine/README.md, "engine/app") and loads the game; then the host's actions
// run on the running application, in frames of a fixed 16 ms, and the game quits:
//
//   tarvane --exec "zqX 1 2.5 abc"     runs a console line (repeatable; in command-line order)
//   tarvane --script startup           runs a console script: a resource ("startup" is
//                                      "/console/startup.cfg") or a file on disk
//   tarvane --list                     prints the registered atoms and the tunables with values
//   tarvane --resources DIR            mounts DIR as the resource root (--data is the same);
//                                      the default is the bundled data/sample
//   tarvane --level NAME --quanta N    plays a level headless ("folder:level", or a folder
//                                      under /map/ whose last part names the level) as a player
//                                      starts a single mission: from the main menu (or the
//                                      running level) through the game's states, the loading
//                                      screen's start pressed; once the level has played N
//                                      quanta (or fewer, when the mission's end pauses it) it
//                                      prints its entities and scene extenders; the
//                                      level stays loaded for the --exec and --script actions
//                                      after it, until the host exits. With -editor the level
//                                      loads directly and plays in game mode.
//   tarvane --campaign LEVEL --quanta N
//                                      plays the level LEVEL of the campaign the campaign menu
//                                      opens as a player reaches it (a new run of it for a
//                                      profile without progress, as the menu starts one, else the
//                                      menu's "continue"): from the main menu (or a
//                                      won campaign level, its after-match and lords' transfer
//                                      left as a player leaves them) to the strategic map, where
//                                      the level's marker is pressed; then as --level
//   ... --exec TEXT --quanta N         a --quanta after another action plays N more quanta of
//                                      the loaded level (console commands waiting on game time,
//                                      "{delay T}", go on in them)
//
//   ... --minutes N                    plays N (at least 1) game minutes of the loaded level,
//                                      printing a line a minute about the player's kingdom, the
//                                      entries its event log took in that minute, and then a table
//                                      per kingdom (host/GameReport.h). The minutes are the game's
//                                      own, counted by its clock, which a loaded game takes from
//                                      its save: minute M ends at M x 60 s of game time, and N
//                                      minutes play to the end of the N-th, the running one
//                                      first; so --minutes go on numbering, also after a load, as
//                                      the game played straight numbers them. A mission that ends
//                                      prints "result: <kingdom> won|lost (<trigger or quest>) at
//                                      minute M" (during --minutes, before the tables, which come
//                                      at once); a --minutes after it plays nothing and says so
//                                      once
//   tarvane --seed N                   both random generators start from N once the start-up
//                                      has seeded them (two runs then play alike, on any machine:
//                                      the game's clock moves 16 ms a frame, whatever real time does)
//   tarvane --verbose                  prints everything the game writes, as it writes it
//
//   tarvane -editor / -xbox            the game's own switches (in any case), handed to the game
//
// What reaches the terminal: standard output has the host's own lines (what it loaded, what it
// played, the --list) and what the console commands of --exec and --script answer; errors and
// warnings (the console's error lines, the engine's reports, the interface's and the
// localization's errors, a failed action) go to standard error. The rest of what the game writes
// (start-up and registration steps, its log lines) goes to the debug log "ZQ_Debug.log" alone,
// unless --verbose is given.
// Two processes play together over the network (engine/net/Network.h):
//   tarvane --host [ADDRESS:]PORT      hosts sessions on that port (all addresses unless one is
//                                      given); nothing listens without it
//   tarvane --join HOST:PORT --name N  joins the session of that host as the player N: the client
//                                      joins the first session the host announces once its LAN
//                                      lobby is open
//   --await-players N                  waits until this peer's session has N players
//   --await-ready                      waits until every player of the session is ready
//   --play N                           waits until the multiplayer game plays, plays N quanta
//                                      (every peer stops at the same one) and waits until the
//                                      others have played them too; fails when the game stops
//                                      (a lost session, worlds that differ)
// The lobby, the kingdoms, readiness and the start are the game's console commands (--exec).
// Each wait gives up after two minutes without progress; a joiner's wait ends at once, saying why,
// when its host ended the session, turned it away or is gone. A player who leaves the running game is
// told on standard output, by name, with the step from which the game goes on without them
// ("multiplayer: the game goes on without Beta (client 2) from step 206"). Ctrl-C or SIGTERM ends
// a peer cleanly, in the lobby as in the game: it leaves its session (the others go on at once; the
// host's leave ends the session for its joiners), says so ("multiplayer: ended by SIGTERM: this peer
// left its session") and exits with 130 or 143.
//
// With no action the game starts and stops. The exit code is 0 when every action succeeded, 1
// when the start-up failed (no game resources, shipped data the game cannot start with: the
// fatal-error box or stderr says why) or a command or script failed (the console wrote why on
// stderr), 2 for a bad command line, 130 or 143 when a network peer ended on Ctrl-C or SIGTERM.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/engine_control/AppRun.h"
#include "Game/engine_control/Application.h"
#include "Game/engine_control/ConsoleLogger.h"
#include "Game/engine_control/InitLogsAtStatic.h"
#include "StdLibrary/Std/StringCase.h"
#include "engine/app/DataFolder.h"
#include "engine/app/FramePacedCounter.h"
#include "engine/app/ProcessCommandLine.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/core/Random.h"
#include "engine/io/Repository.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Network.h"
#include "engine/platform/FileSizeSignal.h"
#include "engine/platform/StopSignal.h"
#include "engine/render/DrawLog.h"
#include "engine/script/Console.h"
#include "host/ActionRunner.h"
#include "host/BuildPaths.h"
#include "host/CommandLine.h"
#include "host/HostOutput.h"
#include "host/LevelRun.h"
#include "host/Register.h"

namespace {

// The nominal frame of the host: 60 Hz, truncated to whole milliseconds.
constexpr uint32_t FRAME_MS = 16;

// The bundled sample data: beside the sources the host was built from, else below the current
// folder.
std::string DefaultResources() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const fs::path& candidate : {fs::path(Host::BuildSourceDir()) / "data/sample", fs::path("data/sample")}) {
        if (!candidate.empty() && fs::is_directory(candidate, error)) return candidate.string();
    }
    return {};
}

// The built localization dump of the bundled sample, when the host was built with one.
void MountLocalizationDump() {
    const char* dump = Host::BuildLocalizationDump();
    std::error_code error;
    if (*dump && std::filesystem::is_regular_file(dump, error)) xIo::xRepository::Mount(dump, "/");
}

}  // namespace

int main(int argc, char** argv) {
    xPlatform::IgnoreFileSizeSignal();
    Host::eOptions options;
    if (!Host::Parse(argc, argv, options)) return 2;
    // The game's clock moves with the frames the host plays, first of all: a game is then a
    // function of its data, seed and commands on any machine. What measures the run's own work (the
    // debug log's stamps, the start-up stages, a load) reads real time.
    xApp::eFramePacedCounter pacedClock(FRAME_MS);

    Game::InitLogsAtStatic logs;

    Host::eHostOutput& output = Host::HostOutput();
    output.m_verbose = options.verbose;
    output.m_next = xConsole::GetLog();
    xConsole::SetOutput(xConsole::GetDisplay(), &output);

    if (options.resources.empty()) options.resources = DefaultResources();
    if (!options.resources.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(options.resources, error)) {
            std::fprintf(stderr, "tarvane: the resource folder \"%s\" does not exist\n", options.resources.c_str());
            return 2;
        }
        xApp::SetDataFolder(std::filesystem::absolute(options.resources, error).string());
    }
    MountLocalizationDump();

    // A registration that fails (a name registered twice) is a fault of the build: report it and stop.
    try {
        Host::Register();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvane: registration failed: %s\n", error.what());
        return 1;
    }

    std::vector<std::string> commandLine{argv[0]};
    commandLine.insert(commandLine.end(), options.gameSwitches.begin(), options.gameSwitches.end());
    xApp::SetCommandLine(commandLine);
    // Headless: nothing is drawn, so the draw log would only grow.
    xRender::eDrawLog::Get().Enable(false);
    Game::Application& application = Game::Application::Instance();
    // The application put its console logger after the display: standard output comes first again
    // and hands the texts on to the logger, which takes them into the debug log.
    output.m_next = application.GetConsoleLogger();
    xConsole::SetOutput(xConsole::GetDisplay(), &output);
    application.SetClock(std::make_unique<xApp::eFixedFrameClock>(FRAME_MS));
    const bool editor = std::any_of(options.gameSwitches.begin(), options.gameSwitches.end(),
                                    [](const std::string& the) { return StdLib::EqualsIgnoringCase(the, "-editor"); });
    // Nothing listens or connects unless the command line asks.
    std::unique_ptr<Game::Multiplayer::Network> network;
    if (!options.host.empty() || !options.join.empty()) {
        std::string address;
        uint16_t port = 0;
        std::string error;
        const bool hosting = !options.host.empty();
        if (!Game::Multiplayer::Network::ParseAddress(hosting ? options.host : options.join, hosting, address, port)) {
            std::fprintf(stderr, "tarvane: %s needs %s, not \"%s\"\n", hosting ? "--host" : "--join",
                         hosting ? "[ADDRESS:]PORT" : "HOST:PORT", (hosting ? options.host : options.join).c_str());
            return 2;
        }
        if (!hosting && options.name.empty()) {
            std::fprintf(stderr, "tarvane: --join needs --name NAME\n");
            return 2;
        }
        network = hosting ? Game::Multiplayer::Network::Host(address, port, options.name, error)
                          : Game::Multiplayer::Network::Join(address, port, options.name, error);
        if (!network) {
            std::fprintf(stderr, "tarvane: %s\n", error.c_str());
            return 1;
        }
        if (hosting) {
            std::printf("listening on %s:%u\n", address.empty() ? "*" : address.c_str(), network->Port());
            std::fflush(stdout);
        }
        network->SetDepartureListener([](const Game::Multiplayer::Network::eDeparture& departure) {
            std::printf("%s\n", departure.Line().c_str());
            std::fflush(stdout);
        });
        // A peer has a session to leave: the signals let it do so (eActionRunner::Step).
        xPlatform::CatchStopSignals();
        Game::Multiplayer::SetTransport(network.get());
    }
    Host::eActionRunner runner(std::move(options.actions), editor, options.verbose, network.get());
    bool started = false;
    // evAppInitialized (7000066) tells that the start-up ran to its end; a start-up that failed
    // (shipped data the game cannot start with) was shown in the "Error" box. The start-up seeded
    // the generators from the clocks: a seed given replaces both.
    class eStarted : public eEventable {
    public:
        eStarted(bool& started, const Host::eOptions& options) : m_started(started), m_options(options) { SetHandler(7000066, true); }
        ~eStarted() override { SetHandler(7000066, false); }
        void HandleEvent(const eEvent&) override {
            m_started = true;
            if (m_options.seedGiven) {
                xRnd::synced.SetState(m_options.seed);
                xRnd::std.SetState(m_options.seed);
            }
        }

    private:
        bool& m_started;
        const Host::eOptions& m_options;
    } startedListener(started, options);
    App_Run(nullptr);

    Host::CloseLevel();
    Game::Multiplayer::SetTransport(nullptr);
    network.reset();
    xConsole::SetOutput(xConsole::GetDisplay(), xConsole::GetLog());
    // After a clean end, the code a shell gives a process the signal ended.
    if (const int signal = xPlatform::StopSignal()) return xPlatform::StopSignalExitCode(signal);
    if (!started) {
        std::fprintf(stderr, "tarvane: start-up failed\n");
        return 1;
    }
    return runner.Ok() ? 0 : 1;
}
