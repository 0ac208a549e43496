#include "host/ActionRunner.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "Game/GameStates/StateEvent.h"
#include "Game/engine_control/Application.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/core/SetRegistry.h"
#include "engine/io/Repository.h"
#include "engine/net/LobbyProgress.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Network.h"
#include "engine/platform/StopSignal.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"
#include "engine/script/Quoted.h"
#include "host/HostOutput.h"
#include "host/KillPoint.h"

namespace Host {

namespace {

// How long a multiplayer wait of the host's actions may take.
constexpr auto AWAIT_LIMIT = std::chrono::seconds(120);

// The frames a won campaign level left may take to reach the strategic map (it takes two: the
// level is unloaded, then the map shown); past them the actions go on wherever the game is.
constexpr int kMapFrames = 600;

// The command a console line names: its first word, braces and blanks before it skipped.
std::string CommandName(std::string_view line) {
    const std::size_t begin = line.find_first_not_of("{ \t");
    if (begin == std::string_view::npos) return {};
    const std::size_t end = line.find_first_of("{} \t", begin);
    return std::string(line.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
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

}  // namespace

eActionRunner::eActionRunner(std::vector<eAction> actions, bool editor, bool verbose, Game::Multiplayer::Network* network)
    : m_actions(std::move(actions)), m_editor(editor), m_network(network), m_verbose(verbose) {
    SetHandler(xScene::EV_FRAME, true);
    SetHandler(GameStates::evAftermath.id, true);
}

eActionRunner::~eActionRunner() {
    SetHandler(GameStates::evAftermath.id, false);
    SetHandler(xScene::EV_FRAME, false);
}

void eActionRunner::HandleEvent(const eEvent& event) {
    if (event.Id() == GameStates::evAftermath.id) {
        // A won campaign level: its after-match asks to store the win as it opens, the lords'
        // transfer after it the lord and the crown. The profile is written once, with all of them
        // (a kill before leaves the level as it was, never won without its lord), and Ctrl-C and
        // SIGTERM no longer end the run at once: Step leaves the level first.
        const auto* result = event.DataAs<xScene::eIntEventData>();
        if ((!result || result->value == 0) && Host::CampaignMissionRuns()) {
            xPlatform::CatchStopSignals();
            if (Game::ProfileManager* profiles = Game::Application::Instance().GetProfileManager()) profiles->HoldSaves();
            m_win = eWin::Pending;
        }
        return;
    }
    if (event.Id() != xScene::EV_FRAME || m_inside) return;
    m_inside = true;
    Step();
    m_inside = false;
}

void eActionRunner::Step() {
    // Ctrl-C or SIGTERM: the actions end here, the session is left cleanly (main's exit code
    // tells the signal). Outside a network session they are caught only once a won campaign
    // level's after-match is on its way (HandleEvent).
    if (const int signal = xPlatform::StopSignal()) {
        if (m_network && !m_left) {
            // The lobby and the game alike: the peer says why it ends, not a failed wait.
            const bool inSession = !Game::Multiplayer::GetSessionClients().empty();
            m_network->Leave();
            std::printf("multiplayer: ended by %s%s\n", xPlatform::StopSignalName(signal), inSession ? ": this peer left its session" : "");
            std::fflush(stdout);
        }
        m_left = true;
        // A won campaign level is left as its player leaves it first, once its after-match is open.
        if (m_win == eWin::Pending && Host::WonAftermath() == Host::eWonAftermath::Pending) return;
        if (m_win == eWin::Pending || m_win == eWin::Leave) LeaveWonLevel();
        return Quit();
    }
    if (m_win == eWin::Pending) {
        switch (Host::WonAftermath()) {
            case Host::eWonAftermath::Pending: break;
            case Host::eWonAftermath::Open:
                Host::KillPoint("aftermath");
                // The mission is over: a --quanta under way plays no more frames.
                m_framesLeft = 0;
                m_win = eWin::Leave;
                break;
            case Host::eWonAftermath::Gone: ReleaseProfileSaves(); break;
        }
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
    // Nothing goes on while a won campaign level's after-match is still to open.
    if (m_win == eWin::Pending) return;
    if (m_framesLeft > 0 && --m_framesLeft > 0) return;
    if (m_report && !Report()) return;
    if (m_printPending) {
        Host::PrintLevel(m_contentPrinted, m_verbose);
        m_printPending = false;
    }
    // In the frame its after-match opened, once its result line and tables are printed, the won
    // level is left; the actions that follow meet the campaign's strategic map.
    if (m_win == eWin::Leave) {
        Host::KillPoint("result");
        LeaveWonLevel();
    }
    if (m_win == eWin::ToMap) {
        if (!Host::CampaignMapReached() && ++m_mapFrames <= kMapFrames) return;
        m_win = eWin::None;
    }
    while (m_next < m_actions.size()) {
        const eAction& action = m_actions[m_next++];
        if (Run(action)) return;  // the action's frames run first
        // An action that won a campaign level: its after-match comes first.
        if (m_win == eWin::Pending) return;
    }
    Quit();
}

void eActionRunner::LeaveWonLevel() {
    const bool left = Host::LeaveWonCampaignLevel();
    ReleaseProfileSaves();
    Host::KillPoint("written");
    if (left) {
        m_win = eWin::ToMap;
        m_mapFrames = 0;
    }
}

void eActionRunner::ReleaseProfileSaves() {
    m_win = eWin::None;
    // A write that fails says so itself, and the exit code tells it.
    if (Game::ProfileManager* profiles = Game::Application::Instance().GetProfileManager()) profiles->ReleaseSaves();
}

void eActionRunner::EndActions() {
    // The actions after it were meant for what failed: each would fail again for want of it, and the
    // failure has been said once.
    m_next = m_actions.size();
}

void eActionRunner::Quit() {
    // The output ends with the actions': what the shut-down writes goes to the debug log, and
    // only what it could not do (its error lines) to standard error too.
    HostOutput().m_quitting = true;
    Game::Application::Instance().Quit();
}

// Runs console text of the host's own, its answers on standard output.
template <class Work>
bool eActionRunner::Answering(const Work& run) {
    HostOutput().m_answering = true;
    const bool ok = run();
    m_hostCallsWait = m_hostCallsWait || xConsole::Waiting() > 0;
    HostOutput().m_answering = m_hostCallsWait;
    return ok;
}

// True when the action goes on in the frames that follow.
bool eActionRunner::Run(const eAction& action) {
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
                EndActions();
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
            m_lobbySeen = Game::Multiplayer::GetSessionClients();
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
bool eActionRunner::Await() {
    namespace MP = Game::Multiplayer;
    const eAction& action = *m_awaiting;
    const std::vector<MP::SessionClient> clients = MP::GetSessionClients();
    bool met = false;
    std::string failure;
    // Whether the failure's reason was said already, by the network's own line.
    bool said = false;
    // A lobby on its way to its game is no wait, whatever this peer waits for in it: the limit counts
    // from the last player's arrival, kingdom chosen or readiness, so a lobby that fills over
    // minutes starts its game.
    if (MP::LobbyMovedOn(m_lobbySeen, clients)) m_awaitSince = std::chrono::steady_clock::now();
    m_lobbySeen = clients;
    switch (action.kind) {
        case eAction::eKind::AwaitPlayers:
            met = clients.size() >= action.quanta;
            break;
        case eAction::eKind::AwaitReady:
            met = !clients.empty() && std::all_of(clients.begin(), clients.end(), [](const MP::SessionClient& c) { return c.Ready; });
            break;
        case eAction::eKind::Play: {
            using ePhase = MP::Network::ePhase;
            if (m_network->Phase() == ePhase::Stopped) {
                failure = "the game stopped: " + m_network->StopReason();
                said = true;  // "The multiplayer game stops: <reason>"
            } else if (m_network->Phase() == ePhase::Started || m_network->Phase() == ePhase::Waiting) {
                // The loads: the network waits for each peer's up to its load time-out, longer
                // than this limit, and drops one that does not come; this wait gives up no sooner.
                m_awaitSince = std::chrono::steady_clock::now();
            } else if (m_network->Phase() == ePhase::Playing) {
                // Nor does a game end before every peer still in it holds this one's steps: the
                // end's goodbye would cut off what is still on the way on a lossy link.
                met = m_network->Step() >= m_playTarget && m_network->OthersReached(m_playTarget) && m_network->Delivered();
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
    if (!met && failure.empty()) {
        failure = m_network->LobbyEnd();
        said = m_network->LobbyEndSaid();
    }
    // Nor does one whose run has opened no lobby to connect from by its wait: no action runs while
    // it waits, so none will. (One that opened its lobby, however late, is connecting.)
    if (!met && failure.empty() && m_network->LobbyUnopened())
        failure = "no LAN lobby is open to join " + m_network->HostAddress() + " from (--exec zqevMultiplayer --exec zqevLanGame open it)";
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
    // One failure, one line: the closing line names the step, and says why only when nothing has.
    if (said)
        std::fprintf(stderr, "tarvane: %s failed\n", names[index]);
    else
        std::fprintf(stderr, "tarvane: %s: %s\n", names[index], failure.c_str());
    m_ok = false;
    m_awaiting = nullptr;
    // Nothing after a failed multiplayer wait can go as intended. The peer leaves its session at
    // once, as on a signal: a host's joiners hear that the session ended.
    EndActions();
    m_network->Leave();
    m_left = true;
    return true;
}

// The mission route's frame; true once the level plays (its quanta are then counted) or the
// route failed.
bool eActionRunner::Route() {
    const Host::MissionRoute::eStep step = m_route->Advance();
    if (step == Host::MissionRoute::eStep::Going) return false;
    m_route.reset();
    if (step == Host::MissionRoute::eStep::Failed) {
        m_ok = false;
        EndActions();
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
bool eActionRunner::Play(uint32_t quanta, bool contentPrinted) {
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
bool eActionRunner::Report() {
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

}  // namespace Host
