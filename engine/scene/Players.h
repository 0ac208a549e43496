#pragma once
// The engine's player list (scene extender "players", never stored): the game tells it which
// engine player number (uid) the local player has. Nothing else of the engine reads it here, so
// it only records the number, for tests and diagnostics.
#include <cstdint>

#include "engine/scene/Extender.h"

namespace xScene {

class ePlayers : public eExtender {
public:
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    // The list of the current scene, or null.
    static ePlayers* Get();

    // The local player's engine number.
    void SetCurrentPlayer(uint8_t uid);
    // No local player.
    void ClearCurrentPlayer() { m_hasCurrent = false; }
    bool HasCurrentPlayer() const { return m_hasCurrent; }
    uint8_t CurrentPlayer() const { return m_current; }
    // How many times the number was given (the game passes it after every change).
    int Changes() const { return m_changes; }

private:
    uint8_t m_current = 0;
    bool m_hasCurrent = false;
    int m_changes = 0;
};

}  // namespace xScene
