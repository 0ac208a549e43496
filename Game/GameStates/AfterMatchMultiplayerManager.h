#pragma once
// The after-match record of a multiplayer game (scene extender "aftermatch_multiplayer_manager",
// never stored): the result each session client reported, one per client, in order of arrival.
// A client that reports again replaces its result.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/Extender.h"

namespace Game {

class AfterMatchMultiplayerManager : public xScene::eExtender {
public:
    static constexpr const char* NAME = "aftermatch_multiplayer_manager";

    // The current scene's record, or null.
    static AfterMatchMultiplayerManager* Get();

    void AddResult(uint32_t client, int32_t result);
    const std::vector<std::pair<uint32_t, int32_t>>& Results() const { return m_results; }

    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    const eIR_Info& E_StaticInfo() const override;

private:
    std::vector<std::pair<uint32_t, int32_t>> m_results;
};

}  // namespace Game
