/*
 * Collects one match result per client and, once there are as many results as session clients,
 * closes the match. Both a new result and a client's departure lead to the same completeness
 * check, because either can be what was still lacking. The closing step works out the rule and
 * team situation, writes the report in the order global, player, team, submit, or leaves the
 * session when no rule is set. The local client's own result is sent on last.
 */
#include "Game/GameStates/AfterMatchMultiplayerManager.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/SaveLoad/GameStatistic.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerChatState.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Replies.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

namespace {

namespace MP = Multiplayer;

// The game statistics of the client's kingdom, as the session room assigned it; null when the
// client has no kingdom or the kingdom no record.
const KingdomStatistic* StatisticOfClient(uint32_t client) {
    const GameStatistic* statistic = GameStatistic::Get();
    if (!statistic) return nullptr;
    // The chat state is keyed by kingdom, so the client's kingdom is found by scanning for its id.
    for (const auto& [kingdom, player] : Ui::GetMultiplayerChatState())
        if (player.clientId == client) return statistic->Find(kingdom);
    return nullptr;
}

// Zero counters are left out of the report. Money is tested before it is cut, so 0.5 passes the
// test and is reported as 0.
void ReportStatistic(const KingdomStatistic& record) {
    if (record.days_count != 0) MP::GameSpyAtlasReportKey(2, static_cast<int32_t>(record.days_count));
    if (record.money_count != 0.0f) MP::GameSpyAtlasReportKey(3, static_cast<int64_t>(record.money_count));
    if (record.enemy_buildings != 0) MP::GameSpyAtlasReportKey(6, static_cast<int32_t>(record.enemy_buildings));
    if (record.player_buildings != 0) MP::GameSpyAtlasReportKey(7, static_cast<int32_t>(record.player_buildings));
    if (record.enemy_heroes != 0) MP::GameSpyAtlasReportKey(4, static_cast<int32_t>(record.enemy_heroes));
    if (record.player_heroes != 0) MP::GameSpyAtlasReportKey(5, static_cast<int32_t>(record.player_heroes));
    if (record.monsters != 0) MP::GameSpyAtlasReportKey(8, static_cast<int32_t>(record.monsters));
}

}  // namespace

AfterMatchMultiplayerManager::AfterMatchMultiplayerManager() { SetHandler(EV_CLIENT_LEFT, true); }

AfterMatchMultiplayerManager* AfterMatchMultiplayerManager::Get() { return Utility::FindSceneExtender<AfterMatchMultiplayerManager>(); }

const xScene::eExtender::eIR_Info& AfterMatchMultiplayerManager::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<AfterMatchMultiplayerManager>();
}

void AfterMatchMultiplayerManager::AddResult(uint32_t client, int32_t result) {
    // A repeated result is overwritten in place, so the client keeps its position; the team
    // section below depends on which result stands first.
    auto same = std::find_if(m_results.begin(), m_results.end(), [&](const auto& entry) { return entry.first == client; });
    if (same != m_results.end())
        same->second = result;
    else
        m_results.emplace_back(client, result);
    ReportIfComplete();
}

void AfterMatchMultiplayerManager::HandleEvent(const eEvent& event) {
    // Every peer's scene in this process hears the departure; each peer's own delivery is for its
    // own scene's record.
    if (event.Id() == EV_CLIENT_LEFT && Get() == this) {
        // An event without the client id payload removes nothing, but the check below still runs.
        if (const auto* data = event.DataAs<MP::ClientIdEventData>())
            std::erase_if(m_results, [&](const auto& entry) { return entry.first == data->clientId; });
        // With three clients and two results, the departure of the silent client leaves two of two
        // once the session list has dropped it, and the report can go out.
        ReportIfComplete();
    }
    eEventable::HandleEvent(event);
}

void AfterMatchMultiplayerManager::ReportIfComplete() {
    const std::vector<MP::SessionClient> clients = MP::GetSessionClients();
    // Completeness is a comparison of counts, not of ids.
    if (clients.empty() || m_results.size() < clients.size()) return;

    // This is the highest team number, not the number of teams: teams 1 and 3 give 3. It stays 0
    // when no reporting client is found in the session or none has a team above 0.
    int teams = 0;
    for (const auto& [client, result] : m_results)
        if (const MP::SessionClient* session = MP::GetSessionClient(client)) teams = std::max(teams, session->Team);
    int rule = MP::GameSpyCompetitionRule();
    if (rule != 0 && (teams > 2 || teams == 0)) {
        rule = 3;
        teams = 0;
    }
    if (rule != 0) {
        MP::GameSpyCreateAtlasReport(static_cast<int>(m_results.size()), teams);
        MP::GameSpyAtlasReportBeginGlobalData();
        MP::GameSpyAtlasReportBeginPlayerData();
    }
    // Any result other than 0 counts as a loss here.
    const int winners = static_cast<int>(std::count_if(m_results.begin(), m_results.end(), [](const auto& entry) { return entry.second == 0; }));
    const int losers = static_cast<int>(m_results.size()) - winners;

    std::optional<int32_t> local;
    const uint32_t me = MP::MySessionClientID();
    for (const auto& [client, result] : m_results) {
        if (rule != 0) {
            const KingdomStatistic* record = StatisticOfClient(client);
            string place;
            if (rule == 3) {
                // With one winner and two losers the winner's place is "1" and each loser's is
                // "2t2".
                const auto sharing = result == 0 ? winners : losers;
                place = result == 0 ? "1" : "2";
                if (sharing > 1) place += format("t%1%", sharing).str();
                MP::SetClientsTeam(client, 0);
            }
            MP::GameSpyAtlasReportNewPlayer(client, result != 0);
            MP::GameSpyAtlasReportKey(1, static_cast<uint8_t>(rule == 1));
            MP::GameSpyAtlasReportKey(9, static_cast<uint8_t>(rule == 2));
            MP::GameSpyAtlasReportKey(10, static_cast<uint8_t>(rule == 3));
            if (!place.empty()) MP::GameSpyAtlasReportKey(11, place);
            if (record) ReportStatistic(*record);
        }
        // Kept until after the loop, so that evAftermath follows the report or the leaving of the
        // session. It stays unset, and no event is sent, when this client has no result in the
        // list.
        if (client == me) local = result;
    }

    if (rule != 0) {
        MP::GameSpyAtlasReportBeginTeamData();
        if (rule != 3) {
            auto first = std::find_if(m_results.begin(), m_results.end(), [](const auto& entry) { return entry.second == 0 || entry.second == 1; });
            if (first != m_results.end()) {
                const MP::SessionClient* session = MP::GetSessionClient(first->first);
                const bool teamOne = session && session->Team == 1;
                // One result settles both teams: a loss (1) from a team 1 client makes team 2 the
                // winner, a win (0) from the same client makes it team 1. The flags passed below
                // mean "lost", as for the players.
                const int winningTeam = first->second == 0 ? (teamOne ? 1 : 2) : (teamOne ? 2 : 1);
                MP::GameSpyAtlasReportNewTeam(1, winningTeam != 1);
                MP::GameSpyAtlasReportNewTeam(2, winningTeam != 2);
            }
        }
        MP::GameSpySubmitAtlasReport();
    } else {
        MP::LeaveSession();
    }
    if (local) GameStates::evAftermath.Send(std::make_unique<xScene::eIntEventData>(*local));
}

}  // namespace Game
