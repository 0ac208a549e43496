/*
 * Shows the player's online statistics as two columns of eight rows, each with a list of names and
 * a list of values. Open fills the names from a constant table, and OnStatisticsReceived fills the
 * values from the service's answer through the same table. RequestStatistics asks the service
 * until an answer has set the received flag; clearing that flag allows a new request. Two
 * registered actions open and close the window by way of game events.
 */
#include "Game/gui/interface/windows/InternetStatisticsWindow.h"

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerKeys.h"
#include "Game/gui/interface/windows/multiplayer/StatisticKeys.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"

namespace Game::Ui {

namespace {

using namespace MultiplayerKeys;
using namespace StatisticKeys;

// One column of the window. stats[i] and names[i] must describe the same statistic, because the
// values and the names are filled separately by index. In the first column, index 4 writes the
// career wins to the value property "_4" and "#Career_wins" to name item 4. The loops below count
// to 8, so a change of the array size must reach them too.
struct Column {
    const char* valueList;
    const char* nameList;
    Stat stats[8];
    const char* names[8];
};

constexpr Column kColumns[] = {
    {"TMP_LIST_STATISTIC",
     "param_LIST",
     {ARENA_ELO_RATING_1V1, ARENA_ELO_RATING_2V2, ARENA_ELO_RATING_FREE_4_ALL, CAREER_LOSSES, CAREER_WINS,
      COMPLETE_MATCHES_COUNTER, DISCONNECT_RATE, DISCONNECTS_COUNTER},
     {"#Arena_elo_rating1v1", "#Arena_elo_rating2v2", "#Arena_elo_rating_free_4_all", "#Career_losses", "#Career_wins",
      "#Complete_matches_counter", "#Disconnect_rate", "#Disconnects_counter"}},
    {"TMP_LIST_STATISTIC2",
     "param_LISTi",
     {STAT_BUILDINGS_KILLED, STAT_BUILDINGS_LOST, STAT_DAYS_PLAYED, STAT_HEROES_LOST, STAT_HEROES_KILLED,
      STAT_MONEY_EARNED, STAT_MONSTERS_KILLED, TOTAL_MATCHES_COUNTER},
     {"#Stat_buildings_killed", "#Stat_buildings_lost", "#Stat_days_played", "#Stat_heroes_lost", "#Stat_heroes_killed",
      "#Stat_money_earned", "#Stat_monsters_killed", "#Total_matches_counter"}},
};

class OpenAction : public GUI::Action {
public:
    OpenAction() : Action(true) { m_name = "InternetStatistics_Open"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        // Only announces the wish to open; the window itself is not touched here.
        eEvent(InternetStatisticsWindow::EV_INTERNET_STATISTICS).Send();
    }
};

class CloseAction : public GUI::Action {
public:
    CloseAction() : Action(true) { m_name = "InternetStatistics_Close"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        // The event goes out even when there is no window to close.
        if (InternetStatisticsWindow* window = InternetStatisticsWindow::Instance()) window->Close();
        eEvent(InternetStatisticsWindow::EV_BACK_TO_GAME).Send();
    }
};

}  // namespace

InternetStatisticsWindow::InternetStatisticsWindow()
    : BaseWindow(kWindowName), m_escapeKey(GUI::HotKey(Key(ESCAPE, 0)), this, "but_proceed") {}

void InternetStatisticsWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new OpenAction);
    actions.RegisterAction(new CloseAction);
}

// The lambda runs on the first call only, and the returned reference stays valid afterwards. The
// order of the numbers is the order of the names in the request.
const std::vector<std::string>& InternetStatisticsWindow::RequestedKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        for (const int stat : {5, 6, 7, 8, 11, 19, 20, 9, 10, 13, 12, 14, 15, 16, 17, 18}) names.push_back(StatName(stat));
        return names;
    }();
    return keys;
}

void InternetStatisticsWindow::RequestStatistics() {
    // The flag is set by the answer, not by the request, so a second call before the answer
    // arrives asks again.
    if (m_received) return;
    Game::Multiplayer::GameSpyGetMyStats(kStatsTable, RequestedKeys(), static_cast<int>(RequestedKeys().size()));
}

void InternetStatisticsWindow::OnStatisticsReceived(const StatRecords& records) {
    m_received = true;
    // One property batch per column: the list is made visible and its eight values are set
    // together, then the batch goes out of scope before the next column.
    for (const Column& column : kColumns) {
        GUI::AutoChangeProperty batch(this, column.valueList);
        batch.SetBool("visible", true);
        for (int i = 0; i < 8; ++i)
            batch.SetString("_" + std::to_string(i), StatValueText(records, StatName(column.stats[i])));
    }
}

bool InternetStatisticsWindow::Open() {
    // The qualification is needed: this class's own Open without arguments hides the inherited
    // overload.
    const bool opened = BasicWindow::Open(2, 0);
    GUI::AutoChangeProperty(this).SetString("win_title", Game::Multiplayer::MyMultiplayerName());
    for (const Column& column : kColumns) {
        const ControlsListWrap list(*this, column.nameList, false);
        for (int i = 0; i < 8; ++i) GUI::AutoChangeProperty(list, i).SetLocalized("item_text", column.names[i]);
        list.SetItemsCount(8);
        list.SortItems(true);
        list.EnableSelection();
    }
    return opened;
}

int InternetStatisticsWindow::OnInput(const GUI::InputEvent& event) { return EnterAndEscape(*this, m_escapeKey, event); }

}  // namespace Game::Ui
