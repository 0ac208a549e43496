// The multiplayer lobby's hot paths: the session list refreshed with 10, 100 and 1,000 found games
// (a forced refresh, as the library's change report makes it), and a chat line appended to logs
// of 100 to 10,000 lines (scale curves).
#include <benchmark/benchmark.h>

#include <string>

#include "GUI/StdControls/ControlsList.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "Game/gui/interface/windows/MultiplayerWindowBase.h"
#include "Game/gui/interface/windows/multiplayer/ChatLine.h"
#include "Game/gui/interface/windows/multiplayer/LobbyLists.h"
#include "bench/GUI/SystemLevel/BenchClasses.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "tests/support/InterfaceText.h"

namespace {

namespace MP = Game::Multiplayer;

// The window "BENCH_LOBBY" with the list "LIST_server" of plain panels; unloaded when this goes.
class LobbyWindow {
public:
    // Builds the window in code instead of loading a skin. The classes are set up first because
    // the components are created through them, and the root is registered last, once its list is
    // complete.
    LobbyWindow() {
        GUIBench::SetUpClasses();
        TestSupport::SetUpInterfaceText();
        GUI::VisualComponent* root = GUIBench::MakeVisual("VisualComponent", "BENCH_LOBBY", 0, 0, 1024, 768);
        auto* list = dynamic_cast<GUI::ControlsList*>(GUI::Application::Instance().CreateComponent("ControlsList"));
        list->SetName(Game::Ui::LobbyLists::kSessionList);
        list->SetAlias(Game::Ui::LobbyLists::kSessionList);
        root->AddChild(list);
        // The row template and the grid of 1 column by 10 rows are set as properties first and
        // then applied together by ApplyChanges.
        list->SetPropertyValue("template_name", "Panel");
        list->SetPropertyValue("size_columns", 1);
        list->SetPropertyValue("size_rows", 10);
        list->ApplyChanges();
        GUI::Application::Instance().GetLoadedWindows().Add("BENCH_LOBBY", root);
    }
    // Empties the whole table of loaded windows, not just this entry, so no other window
    // registered there outlasts this object.
    ~LobbyWindow() { GUI::Application::Instance().GetLoadedWindows().Clear(); }
    // A copy's destructor would clear the window table while the first object still relies on it.
    LobbyWindow(const LobbyWindow&) = delete;
    LobbyWindow& operator=(const LobbyWindow&) = delete;

    // Initialized before the constructor's body runs, so it is made from the name alone, before a
    // window of that name is registered.
    GUI::LogicWindow window{"BENCH_LOBBY"};
};

// Starts from a reset loopback, so games of an earlier run do not add to the count. The sessions
// are scripted after the lobby services are activated and delivered together at the end.
void FindGames(int count) {
    MP::Loopback::Reset();
    MP::Init("Bench", eCRC(), "", "", "1.0.p:en", nullptr);
    MP::LanActivateLobbyServices(true);
    for (int i = 0; i < count; ++i) {
        MP::FoundSession found;
        // The index is split over two bytes to keep the ids distinct beyond 255: game 300 gets 44,
        // 1, 1. This holds up to 65,535.
        found.card.id = MP::GUID{{static_cast<uint8_t>(i & 0xff), static_cast<uint8_t>(i >> 8), 1}};
        found.card.name = "Game " + std::to_string(i);
        found.card.location = "multiplayer_missions/four_kings:four_kings";
        found.card.maxPlayers = 4;
        found.card.version = "1.0.p:en";
        // Players run from 1 to 4, never above the maximum of 4. Every third game has a password,
        // so 10 games include four: 0, 3, 6 and 9.
        found.players = 1 + i % 4;
        found.ping = i % 200;
        found.status = (i % 3 == 0) ? MP::SESSION_PASSWORD : 0;
        MP::Loopback::ScriptFoundSession(0, found);
    }
    MP::Loopback::Deliver();
}

void BM_LobbySessionListRefresh(benchmark::State& state) {
    const LobbyWindow lobby;
    const int games = static_cast<int>(state.range(0));
    FindGames(games);
    // The sessions do not change between passes; the forced refresh is what makes each pass do the
    // work again.
    for (auto _ : state) Game::Ui::LobbyLists::RefreshSessions(lobby.window, true, "");
    state.SetItemsProcessed(state.iterations() * games);
    state.SetComplexityN(games);
    MP::Loopback::Reset();
}
BENCHMARK(BM_LobbySessionListRefresh)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

class ChatWindow : public Game::Ui::MultiplayerWindowBase {
public:
    ChatWindow() : MultiplayerWindowBase("BENCH_CHAT") {}
    std::string GetKingdomColor(const Game::KingdomDescriptor&) const override { return "WHITE"; }
};

void BM_ChatLineAppended(benchmark::State& state) {
    GUIBench::SetUpClasses();
    TestSupport::SetUpInterfaceText();
    ChatWindow window;
    const int lines = static_cast<int>(state.range(0));
    std::string log;
    for (int i = 0; i < lines; ++i) log += Game::Ui::MakeChatLine("WHITE", "Player", "line " + std::to_string(i));
    int appended = 0;
    window.AppendChatLine(log);
    for (auto _ : state) {
        // Looking up the colour and making the line are timed along with the append.
        window.AppendChatLine(Game::Ui::MakeChatLine(window.PlayerColor("Peer"), "Peer", "a<b>c|d"));
        // The log grows with each pass, so after 100 lines it is put back to its prepared size,
        // relying on Refresh to empty it. The run for 100 lines thus appends to logs of 100 to
        // 199. Doing this once per 100 passes, with the timer paused, also keeps the cost of
        // pausing small.
        if (++appended == 100) {
            state.PauseTiming();
            window.Refresh();
            window.AppendChatLine(log);
            appended = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetComplexityN(lines);
}
BENCHMARK(BM_ChatLineAppended)->RangeMultiplier(10)->Range(100, 10000)->Complexity();

}  // namespace
