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
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
#include "engine/core/QuantClock.h"
#include "engine/render/DrawLog.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/SetRegistry.h"
#include "engine/io/Repository.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Network.h"
#include "engine/platform/FileSizeSignal.h"
#include "engine/platform/ProfileFolder.h"
#include "engine/platform/StopSignal.h"
#include "engine/core/Random.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"
#include "engine/script/Quoted.h"
#include "host/BuildPaths.h"
#include "host/GameReport.h"
#include "host/LevelRun.h"
#include "host/Register.h"

namespace {

// The nominal frame of the host: 60 Hz, truncated to whole milliseconds.
constexpr uint32_t FRAME_MS = 16;

// Console text on its way to the debug log: an error line goes to standard error; another text
// goes to standard output while the console runs a command of the host's actions (what --exec and
// --script answer, also once their waiting calls go on), or always with --verbose, until the game
// quits: what the shut-down writes goes to the debug log alone, but for its error lines (what it
// could not write, a profile change another run's dropped), which still reach standard error and
// leave the exit code as the actions made it. Standard output is flushed first, so that a
// terminal or a log of both streams keeps the order they were written in.
class eHostOutput : public xConsole::eOutput {
public:
    void Write(const std::string& text) override { WriteInMode(text, xConsole::MODE_NORMAL); }
    void WriteInMode(const std::string& text, int mode) override {
        if (mode == xConsole::MODE_ERROR) {
            std::fflush(stdout);
            std::fwrite(text.data(), 1, text.size(), stderr);
            std::fflush(stderr);
        } else if (!m_quitting && (m_verbose || (m_answering && xConsole::Running() > 0))) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            std::fflush(stdout);
        }
        if (m_next) m_next->Write(text);
    }
    xConsole::eOutput* m_next = nullptr;
    bool m_verbose = false;
    // Set while the host's actions run console text, or their waiting calls wait: the game's own
    // console scripts (the start-up's, the menus') answer into the log.
    bool m_answering = false;
    bool m_quitting = false;
};

eHostOutput& HostOutput() {
    static eHostOutput output;
    return output;
}

struct eAction {
    enum class eKind { Exec, Script, List, Level, Campaign, Quanta, Minutes, AwaitPlayers, AwaitReady, Play } kind;
    std::string text;
    uint32_t quanta = 0;
    bool quantaGiven = false;
};

struct eOptions {
    std::vector<eAction> actions;
    std::string resources;
    std::vector<std::string> gameSwitches;  // "-editor", "-xbox" as given
    std::string host;                       // --host [ADDRESS:]PORT
    std::string join;                       // --join HOST:PORT
    std::string name;                       // --name NAME
    bool verbose = false;
    bool seedGiven = false;
    uint32_t seed = 0;
};

// How long a multiplayer wait of the host's actions may take.
constexpr auto AWAIT_LIMIT = std::chrono::seconds(120);

// A count of a command line ("--play 100"); false after a message.
bool Count(const std::string& option, const std::string& text, uint32_t& count) {
    char* end = nullptr;
    errno = 0;
    const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE || n > 0xFFFFFFFFull) {
        std::fprintf(stderr, "tarvane: %s needs a count, not \"%s\"\n", option.c_str(), text.c_str());
        return false;
    }
    count = static_cast<uint32_t>(n);
    return true;
}

// The command a console line names: its first word, braces and blanks before it skipped.
std::string CommandName(std::string_view line) {
    const std::size_t begin = line.find_first_not_of("{ \t");
    if (begin == std::string_view::npos) return {};
    const std::size_t end = line.find_first_of("{} \t", begin);
    return std::string(line.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
}

void Usage(std::FILE* to) {
    std::fputs(
        "usage: tarvane [--resources DIR | --data DIR] [--seed N] [--verbose] [--level NAME [--quanta N]] [--minutes N]\n"
        "               [--exec \"command args\"]... [--script NAME|FILE]... [--list] [-editor] [-xbox]\n"
        "  --exec TEXT       run a console line (plain \"name arg arg\" or braced \"{name arg}\")\n"
        "  --script NAME     run a console script: a resource name (\"startup\" = /console/startup.cfg) or a file\n"
        "  --list            print the registered atoms and the tunables with their values\n"
        "  --resources DIR   the resource root (default: the bundled data/sample); --data is the same\n"
        "  --level NAME      load a level headless (\"folder:level\" or a folder under /map/), switch it to game mode\n"
        "                    as starting a mission does, and print what it holds; it stays loaded for the --exec\n"
        "                    and --script actions that follow, until the program ends\n"
        "  --campaign LEVEL  play the campaign level LEVEL as a player reaches it: campaign menu, strategic map, its marker\n"
        "                    (a won level before it is left through its after-match and lords' transfer; a profile\n"
        "                    without progress starts a new run of the campaign, as the menu's \"new campaign\")\n"
        "  --quanta N        right after --level: the quanta to play after the switch to game mode (default 0);\n"
        "                    after another action: N more quanta of the loaded level\n"
        "  --host [ADDRESS:]PORT   host multiplayer sessions on that UDP port\n"
        "  --join HOST:PORT  join the session of that host (with --name NAME, the player's name)\n"
        "  --await-players N wait until the session has N players; --await-ready: until all are ready\n"
        "  --play N          play N quanta of the started multiplayer game, in step with the other peers\n"
        "  --minutes N       play N (>= 1) game minutes of the loaded level: a line a minute (day, gold, buildings,\n"
        "                    heroes, monsters killed, flags, quests) and the event log's entries of that minute, then a\n"
        "                    table per kingdom; minutes are the game's own (minute M ends at M x 60 s of its clock, which\n"
        "                    a loaded game keeps), the running one first; a mission's end stops them with its line\n"
        "                    \"result: ...\", and later --minutes play nothing\n"
        "  --seed N          both random generators start from N once the start-up has seeded them\n"
        "  --verbose         print everything the game writes; by default its start-up and log lines go to the\n"
        "                    debug log ZQ_Debug.log alone, and errors and warnings go to stderr\n",
        to);
}

// False (after a message) for a bad command line.
bool Parse(int argc, char** argv, eOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&](std::string& target) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tarvane: %s needs a value\n", argv[i]);
                return false;
            }
            target = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--exec") {
            if (!value(text)) return false;
            options.actions.push_back({eAction::eKind::Exec, text});
        } else if (arg == "--script") {
            if (!value(text)) return false;
            options.actions.push_back({eAction::eKind::Script, text});
        } else if (arg == "--level") {
            if (!value(text)) return false;
            options.actions.push_back({eAction::eKind::Level, text});
        } else if (arg == "--campaign") {
            if (!value(text)) return false;
            options.actions.push_back({eAction::eKind::Campaign, text});
        } else if (arg == "--quanta" || arg == "--minutes" || arg == "--seed") {
            if (!value(text)) return false;
            char* end = nullptr;
            errno = 0;
            const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
            if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE || n > 0xFFFFFFFFull) {
                std::fprintf(stderr, "tarvane: %s needs a count, not \"%s\"\n", argv[i - 1], text.c_str());
                return false;
            }
            if (arg == "--seed") {
                options.seed = static_cast<uint32_t>(n);
                options.seedGiven = true;
                continue;
            }
            // Right after its --level it belongs to that level; later it plays the loaded level on.
            const bool levelBefore = std::any_of(options.actions.begin(), options.actions.end(),
                                                 [](const eAction& a) { return a.kind == eAction::eKind::Level || a.kind == eAction::eKind::Campaign; });
            if (!levelBefore) {
                std::fprintf(stderr, "tarvane: %s needs a level loaded before it (--level NAME)\n", argv[i - 1]);
                return false;
            }
            if (arg == "--minutes") {
                if (n == 0) {
                    std::fprintf(stderr, "tarvane: --minutes needs at least one minute\n");
                    return false;
                }
                options.actions.push_back({eAction::eKind::Minutes, {}, static_cast<uint32_t>(n), true});
                continue;
            }
            eAction& last = options.actions.back();
            if ((last.kind == eAction::eKind::Level || last.kind == eAction::eKind::Campaign) && !last.quantaGiven) {
                last.quanta = static_cast<uint32_t>(n);
                last.quantaGiven = true;
            } else {
                options.actions.push_back({eAction::eKind::Quanta, {}, static_cast<uint32_t>(n), true});
            }
        } else if (arg == "--host") {
            if (!value(options.host)) return false;
        } else if (arg == "--join") {
            if (!value(options.join)) return false;
        } else if (arg == "--name") {
            if (!value(options.name)) return false;
        } else if (arg == "--await-players" || arg == "--play") {
            if (!value(text)) return false;
            eAction action{arg == "--play" ? eAction::eKind::Play : eAction::eKind::AwaitPlayers, {}};
            if (!Count(std::string(arg), text, action.quanta)) return false;
            options.actions.push_back(action);
        } else if (arg == "--await-ready") {
            options.actions.push_back({eAction::eKind::AwaitReady, {}});
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--list") {
            options.actions.push_back({eAction::eKind::List, {}});
        } else if (arg == "--resources" || arg == "--data") {
            if (!value(options.resources)) return false;
        } else if (StdLib::EqualsIgnoringCase(arg, "-editor") || StdLib::EqualsIgnoringCase(arg, "-xbox")) {
            options.gameSwitches.emplace_back(arg);
        } else if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "tarvane: unknown option \"%s\"\n", argv[i]);
            Usage(stderr);
            return false;
        }
    }
    if (!options.host.empty() && !options.join.empty()) {
        std::fprintf(stderr, "tarvane: --host and --join exclude each other\n");
        return false;
    }
    const bool multiplayerWait = std::any_of(options.actions.begin(), options.actions.end(), [](const eAction& a) {
        return a.kind == eAction::eKind::AwaitPlayers || a.kind == eAction::eKind::AwaitReady || a.kind == eAction::eKind::Play;
    });
    if (multiplayerWait && options.host.empty() && options.join.empty()) {
        std::fprintf(stderr, "tarvane: --await-players, --await-ready and --play need --host or --join\n");
        return false;
    }
    return true;
}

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

void PrintBase(const char* title, const xScript::eBase& base) {
    std::printf("%s: %zu\n", title, base.Entries().size());
    for (const auto& entry : base.Entries()) std::printf("  %s\n", entry.name.c_str());
}

void List() {
    PrintBase("console commands", xConsole::StaticBase());
    PrintBase("script atoms", xScript::StaticBase());
    const auto variables = xSet::All();
    std::printf("tunables: %zu\n", variables.size());
    for (const xSet::eAbstract* variable : variables)
        std::printf("  %s (%s) = %s\n", variable->Name().c_str(), xSet::TypeName(variable->Type()), variable->Text().c_str());
    std::fflush(stdout);
}

bool RunScript(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A file given on the command line enters the repository like every disk path: mounted.
    if (!xIo::xRepository::Exist(xConsole::ScriptResourceName(name)) && fs::is_regular_file(name, error)) {
        const std::string resource = "/console/" + fs::path(name).filename().string();
        if (!xIo::xRepository::Mount(fs::absolute(name, error).string(), resource)) {
            std::fprintf(stderr, "tarvane: cannot mount the script file \"%s\"\n", name.c_str());
            return false;
        }
        return xConsole::ExecFile(resource);
    }
    return xConsole::ExecFile(name);
}

// Runs the host's actions on the running game, one frame after another: console lines, scripts
// and the list at once, a level and its quanta over the frames they take. When all have run, the
// game quits.
class eActionRunner : public eEventable {
public:
    // `editor`: the game runs its editor, which has no missions to walk to: levels load directly.
    // `verbose`: a level's print lists its scene extenders too.
    eActionRunner(std::vector<eAction> actions, bool editor, bool verbose, Game::Multiplayer::Network* network)
        : m_actions(std::move(actions)), m_editor(editor), m_network(network), m_verbose(verbose) {
        SetHandler(xScene::EV_FRAME, true);
    }
    ~eActionRunner() override { SetHandler(xScene::EV_FRAME, false); }

    void HandleEvent(const eEvent& event) override {
        if (event.Id() != xScene::EV_FRAME || m_inside) return;
        m_inside = true;
        Step();
        m_inside = false;
    }

    bool Ok() const { return m_ok; }

private:
    void Step() {
        // Ctrl-C or SIGTERM: the actions end here, the session is left cleanly (main's exit code
        // tells the signal).
        if (const int signal = xPlatform::StopSignal()) {
            if (m_network && !m_left) {
                // The lobby and the game alike: the peer says why it ends, not a failed wait.
                const bool inSession = !Game::Multiplayer::GetSessionClients().empty();
                m_network->Leave();
                std::printf("multiplayer: ended by %s%s\n", xPlatform::StopSignalName(signal), inSession ? ": this peer left its session" : "");
                std::fflush(stdout);
            }
            m_left = true;
            return Quit();
        }
        // Waiting calls of the host's console lines answer on standard output until they end.
        HostOutput().m_answering = xConsole::Waiting() > 0 && m_hostCallsWait;
        m_hostCallsWait = HostOutput().m_answering;
        // A mission that ended is told at once; during the minutes, in their order.
        if (!m_report) {
            if (const std::optional<Host::MatchWatch::Result> result = m_watch.TakeResult()) {
                std::fputs(Host::ResultLine(*result, Host::MinuteAt(result->clock)).c_str(), stdout);
                std::fflush(stdout);
            }
        }
        if (m_route && !Route()) return;
        if (m_awaiting && !Await()) return;
        if (m_quantaTarget > 0) {
            // The level started through the game's states plays until it has run its quanta, or
            // until a window holds the game (the mission ended: the aftermath pauses it).
            const xScene::eScene* scene = xScene::eScene::the;
            const xScene::eQuantControl* control = xScene::eQuantControl::Get();
            if (scene && scene->Quants() < m_quantaTarget && !(control && control->Paused())) return;
            m_quantaTarget = 0;
        }
        if (m_framesLeft > 0 && --m_framesLeft > 0) return;
        if (m_report && !Report()) return;
        if (m_printPending) {
            Host::PrintLevel(m_contentPrinted, m_verbose);
            m_printPending = false;
        }
        while (m_next < m_actions.size()) {
            const eAction& action = m_actions[m_next++];
            if (Run(action)) return;  // the action's frames run first
        }
        if (Host::LeaveWonCampaignLevel()) return;
        Quit();
    }

    void Quit() {
        // The output ends with the actions': what the shut-down writes goes to the debug log, and
        // only what it could not do (its error lines) to standard error too.
        HostOutput().m_quitting = true;
        Game::Application::Instance().Quit();
    }

    // True when the action goes on in the frames that follow.
    bool Run(const eAction& action) {
        switch (action.kind) {
            case eAction::eKind::Exec:
                if (!Answering([&] { return xConsole::ExecString(action.text); })) {
                    // The console has said why. Only the command is named: the line may be huge,
                    // and its arguments may hold what is written nowhere (a session's password).
                    std::fprintf(stderr, "tarvane: --exec %s failed\n", xScript::Quoted(CommandName(action.text)).c_str());
                    m_ok = false;
                }
                return false;
            case eAction::eKind::Script:
                if (!Answering([&] { return RunScript(action.text); })) {
                    std::fprintf(stderr, "tarvane: --script %s failed\n", xScript::Quoted(action.text).c_str());
                    m_ok = false;
                }
                return false;
            case eAction::eKind::List: List(); return false;
            case eAction::eKind::Level:
                if (!m_editor) {
                    m_route = std::make_unique<Host::MissionRoute>(action.text);
                    m_routeQuanta = action.quanta;
                    return true;
                }
                if (!Host::LoadLevel(action.text)) {
                    m_ok = false;
                    return false;
                }
                return Play(action.quanta, false);
            case eAction::eKind::Campaign:
                m_route = std::make_unique<Host::MissionRoute>(Host::MissionRoute::Campaign(action.text));
                m_routeQuanta = action.quanta;
                return true;
            case eAction::eKind::AwaitPlayers:
            case eAction::eKind::AwaitReady:
            case eAction::eKind::Play:
                m_awaiting = &action;
                m_awaitSince = std::chrono::steady_clock::now();
                // Every peer stops at the same quant: the step counted from where the game is now.
                m_playTarget = m_network->Step() + action.quanta;
                if (action.kind == eAction::eKind::Play) m_network->SetStepLimit(m_playTarget);
                return !Await();
            case eAction::eKind::Quanta:
                if (!Host::LevelLoaded()) {
                    std::fprintf(stderr, "tarvane: --quanta: no level is loaded\n");
                    m_ok = false;
                    return false;
                }
                return Play(action.quanta, true);
            case eAction::eKind::Minutes:
                if (!Host::LevelLoaded()) {
                    std::fprintf(stderr, "tarvane: --minutes: no level is loaded\n");
                    m_ok = false;
                    return false;
                }
                // An ended mission plays no further minute: said once, and its tables stand above.
                if (m_watch.Ended()) {
                    if (const std::optional<Host::MatchWatch::Result> over = m_watch.TellOver())
                        std::fputs(Host::OverLine(*over).c_str(), stdout);
                    return false;
                }
                // What the log took before the minutes is no minute's.
                m_watch.TakeLogEntries();
                {
                    // The running minute of the game's time is the first.
                    const uint64_t first = Host::MinuteAt(eQuantImpl::current);
                    m_report = eReport{eQuantImpl::current, first, first + action.quanta - 1};
                }
                return true;
        }
        return false;
    }

    // A multiplayer wait's frame: true once it is over (met, or failed after a message).
    bool Await() {
        namespace MP = Game::Multiplayer;
        const eAction& action = *m_awaiting;
        const std::vector<MP::SessionClient> clients = MP::GetSessionClients();
        bool met = false;
        std::string failure;
        switch (action.kind) {
            case eAction::eKind::AwaitPlayers: met = clients.size() >= action.quanta; break;
            case eAction::eKind::AwaitReady:
                met = !clients.empty() && std::all_of(clients.begin(), clients.end(), [](const MP::SessionClient& c) { return c.Ready; });
                break;
            case eAction::eKind::Play: {
                using ePhase = MP::Network::ePhase;
                if (m_network->Phase() == ePhase::Stopped) {
                    failure = "the game stopped: " + m_network->StopReason();
                } else if (m_network->Phase() == ePhase::Playing) {
                    met = m_network->Step() >= m_playTarget && m_network->OthersReached(m_playTarget);
                    // A game that goes on is no wait: the limit counts from its last step.
                    if (m_network->Step() != m_lastStep) {
                        m_lastStep = m_network->Step();
                        m_awaitSince = std::chrono::steady_clock::now();
                    }
                }
                break;
            }
            default: break;
        }
        // A joiner whose host ended the session, turned it away or is gone waits for nothing more.
        if (!met && failure.empty()) failure = m_network->LobbyEnd();
        if (met) {
            if (action.kind == eAction::eKind::Play) {
                std::printf("multiplayer: %u quanta played, %d world checks agreed\n", m_network->Step(), m_network->HashChecks());
                std::fflush(stdout);
            }
            m_awaiting = nullptr;
            return true;
        }
        if (failure.empty() && std::chrono::steady_clock::now() - m_awaitSince > AWAIT_LIMIT)
            failure = "gave up after two minutes without progress";
        if (failure.empty()) return false;
        const char* names[] = {"--await-players", "--await-ready", "--play"};
        const int index = action.kind == eAction::eKind::AwaitPlayers ? 0 : action.kind == eAction::eKind::AwaitReady ? 1 : 2;
        std::fprintf(stderr, "tarvane: %s: %s\n", names[index], failure.c_str());
        m_ok = false;
        m_awaiting = nullptr;
        // Nothing after a failed multiplayer wait can go as intended.
        m_next = m_actions.size();
        return true;
    }

    // Runs console text of the host's own, its answers on standard output.
    template <class Run>
    bool Answering(const Run& run) {
        HostOutput().m_answering = true;
        const bool ok = run();
        m_hostCallsWait = m_hostCallsWait || xConsole::Waiting() > 0;
        HostOutput().m_answering = m_hostCallsWait;
        return ok;
    }

    // The mission route's frame; true once the level plays (its quanta are then counted) or the
    // route failed.
    bool Route() {
        const Host::MissionRoute::eStep step = m_route->Advance();
        if (step == Host::MissionRoute::eStep::Going) return false;
        m_route.reset();
        if (step == Host::MissionRoute::eStep::Failed) {
            m_ok = false;
            return true;
        }
        m_contentPrinted = false;
        if (m_routeQuanta == 0) {
            Host::PrintLevel(false, m_verbose);
            return true;
        }
        // The level may have played some of its quanta on the way: the count is checked at once.
        m_quantaTarget = m_routeQuanta;
        m_printPending = true;
        return true;
    }

    // The level plays `quanta` frames, then it is printed.
    bool Play(uint32_t quanta, bool contentPrinted) {
        m_contentPrinted = contentPrinted;
        if (quanta == 0) {
            Host::PrintLevel(contentPrinted, m_verbose);
            return false;
        }
        m_framesLeft = quanta;  // counted down by the frames after this one
        m_printPending = true;
        return true;
    }

    // The played minutes: a line as each ends on the game's clock, then the tables; true once they
    // are printed. A game that holds (the mission ended) ends them early.
    bool Report() {
        const xScene::eScene* scene = xScene::eScene::the;
        const xScene::eQuantControl* control = xScene::eQuantControl::Get();
        if (!scene) {
            m_report.reset();
            return true;
        }
        const auto printLog = [this] {
            for (const std::string& entry : m_watch.TakeLogEntries()) std::printf("  %s\n", entry.c_str());
        };
        while (m_report->next <= m_report->last && m_report->Time(eQuantImpl::current) >= m_report->next * Host::kMinuteMs) {
            std::fputs(Host::MinuteLine(m_report->next).c_str(), stdout);
            printLog();
            std::fflush(stdout);
            ++m_report->next;
        }
        if (const std::optional<Host::MatchWatch::Result> result = m_watch.TakeResult()) {
            // The mission ended within the minute that runs: its entries, then how it ended.
            printLog();
            std::fputs(Host::ResultLine(*result, Host::MinuteAt(m_report->Time(result->clock))).c_str(), stdout);
        } else if (m_report->next <= m_report->last && !m_watch.Ended() && !(control && control->Paused())) {
            return false;
        }
        std::fputs(Host::KingdomTables().c_str(), stdout);
        std::fflush(stdout);
        m_report.reset();
        return true;
    }

    struct eReport {
        uint32_t start = 0;  // the game's clock (ms) when the minutes began
        uint64_t next = 1;   // the minute whose line comes next
        uint64_t last = 0;   // the minute whose line ends them
        // The game's time at the clock's moment `clock`, counted on from the start past the
        // clock's wrap (a save may be made near its end).
        uint64_t Time(uint32_t clock) const { return uint64_t{start} + static_cast<uint32_t>(clock - start); }
    };

    std::vector<eAction> m_actions;
    bool m_editor = false;
    Game::Multiplayer::Network* m_network = nullptr;
    const eAction* m_awaiting = nullptr;
    std::chrono::steady_clock::time_point m_awaitSince;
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

// The built localization dump of the bundled sample, when the host was built with one.
void MountLocalizationDump() {
    const char* dump = Host::BuildLocalizationDump();
    std::error_code error;
    if (*dump && std::filesystem::is_regular_file(dump, error)) xIo::xRepository::Mount(dump, "/");
}

}  // namespace

int main(int argc, char** argv) {
    xPlatform::IgnoreFileSizeSignal();
    eOptions options;
    if (!Parse(argc, argv, options)) return 2;
    // The game's clock moves with the frames the host plays, first of all: a game is then a
    // function of its data, seed and commands on any machine. What measures the run's own work (the
    // debug log's stamps, the start-up stages, a load) reads real time.
    xApp::eFramePacedCounter pacedClock(FRAME_MS);

    Game::InitLogsAtStatic logs;

    eHostOutput& output = HostOutput();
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
    eActionRunner runner(std::move(options.actions), editor, options.verbose, network.get());
    bool started = false;
    // evAppInitialized (7000066) tells that the start-up ran to its end; a start-up that failed
    // (shipped data the game cannot start with) was shown in the "Error" box. The start-up seeded
    // the generators from the clocks: a seed given replaces both.
    class eStarted : public eEventable {
    public:
        eStarted(bool& started, const eOptions& options) : m_started(started), m_options(options) { SetHandler(7000066, true); }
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
        const eOptions& m_options;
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
