#pragma once
// The after-match record of a multiplayer game (scene extender "aftermatch_multiplayer_manager",
// never stored): the result each session client reported, one per client, in order of arrival.
// A client that reports again replaces its result; a client that leaves the session (7100030)
// takes its result with it.
//
// Once every session client has reported, each peer alike files the online competition report
// when a competition rule is in force (else it leaves the session) and sends evAftermath with its
// own client's result:
//   players  one per result: lost or not; keys 1, 9, 10 (a byte each: rule 1, 2, 3), 11 (the
//            place text, rule 3 only: "1" or "2", then "t<n>" when n players share it), then the
//            kingdom's game statistics that are not zero (2 days, 3 money cut to a whole number,
//            6 and 7 buildings, 4 and 5 heroes, 8 monsters)
//   teams    rules 1 and 2: which of teams 1 and 2 won, from the first result
// With a rule in force and a highest team of the reporting clients above 2, or 0, the match counts
// as every player for himself (rule 3): the players leave their teams and no team is reported.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace Game {

class AfterMatchMultiplayerManager : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "aftermatch_multiplayer_manager";
    static constexpr int EV_CLIENT_LEFT = 7100030;

    AfterMatchMultiplayerManager();

    // The current scene's record, or null.
    static AfterMatchMultiplayerManager* Get();

    void AddResult(uint32_t client, int32_t result);
    void ReportIfComplete();
    const std::vector<std::pair<uint32_t, int32_t>>& Results() const { return m_results; }

    void HandleEvent(const eEvent& event) override;
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    const eIR_Info& E_StaticInfo() const override;

private:
    std::vector<std::pair<uint32_t, int32_t>> m_results;
};

}  // namespace Game
