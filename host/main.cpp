// The host `tarvane` plays the game headless from the command line. In outline:
//
//   1. the command line is read (host/CommandLine.h: every option with its help, the exit codes
//      and the environment, which `tarvane --help` prints);
//   2. the game's clock is paced by the host's frames, the logs open in the profile folder and
//      the console's text goes to the host's output (host/HostOutput.h);
//   3. the resource folder is chosen and the registries are filled, in the order of the
//      subsystems (host/Register.h);
//   4. with --host or --join the network opens (a host says it listens once the start-up is
//      done); Ctrl-C and SIGTERM then let the peer leave its session before it ends;
//   5. the application runs (App_Run): its start-up mounts the resource folders of the data folder
//      (engine/README.md, "engine/app") and loads the game, a seed given replaces the one the
//      start-up drew, and the host's actions (host/ActionRunner.h) run on the running game in
//      frames of a fixed 16 ms until the game quits;
//   6. the exit code tells how it went.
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
#include "engine/io/WriteFailure.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Network.h"
#include "engine/platform/FileSizeSignal.h"
#include "engine/platform/KillPoint.h"
#include "engine/platform/StopSignal.h"
#include "engine/render/DrawLog.h"
#include "engine/script/Console.h"
#include "host/ActionRunner.h"
#include "host/BuildPaths.h"
#include "host/CommandLine.h"
#include "host/HostOutput.h"
#include "host/KillPoint.h"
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
    xPlatform::SetKillPointHandler(&Host::KillPoint);
    Host::eOptions options;
    switch (Host::Parse(argc, argv, options)) {
        case Host::eParsed::Help: std::fputs(Host::Help().c_str(), stdout); return 0;
        case Host::eParsed::Bad: return 2;
        case Host::eParsed::Run: break;
    }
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
    // A host's "listening on ADDRESS:PORT", said once the start-up is done: from then on its
    // frames answer the connection requests at once (joiners give up on a host that does not
    // answer within seconds, and a start-up may take longer than that).
    std::string listening;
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
        if (hosting) listening = "listening on " + (address.empty() ? "*" : address) + ":" + std::to_string(network->Port()) + "\n";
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
        eStarted(bool& started, const Host::eOptions& options, const std::string& listening)
            : m_started(started), m_options(options), m_listening(listening) {
            SetHandler(7000066, true);
        }
        ~eStarted() override { SetHandler(7000066, false); }
        void HandleEvent(const eEvent&) override {
            m_started = true;
            if (m_options.seedGiven) {
                xRnd::synced.SetState(m_options.seed);
                xRnd::std.SetState(m_options.seed);
            }
            if (!m_listening.empty()) {
                std::fputs(m_listening.c_str(), stdout);
                std::fflush(stdout);
            }
        }

    private:
        bool& m_started;
        const Host::eOptions& m_options;
        const std::string& m_listening;
    } startedListener(started, options, listening);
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
    // A profile, the profile list or an option file that could not be written (said when it
    // failed) leaves the player's progress or choices unstored: the run did not go as asked.
    return runner.Ok() && !xIo::WritesOutstanding() ? 0 : 1;
}
