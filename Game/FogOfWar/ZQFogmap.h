#pragma once
// The logical fog map of one kingdom, held inside the kingdom and bound to its descriptor. What
// the map records (explored cells, visibility) comes with the fog of war; so far it knows the
// kingdom it belongs to.
#include "Game/PlayerManagement/KingdomDescriptor.h"
#include "engine/core/Tag.h"

namespace Game {

class ZQFogmap {
public:
    // Cells per side.
    static constexpr int SIZE = 512;

    // Copies the kingdom's name tag and human-player flag.
    void SetKingdom(const KingdomDescriptor& kingdom) {
        m_kingdom = kingdom.GetName();
        m_humanPlayer = kingdom.IsHumanPlayer();
    }
    eTag Kingdom() const { return m_kingdom; }
    bool HumanPlayer() const { return m_humanPlayer; }

private:
    eTag m_kingdom;
    bool m_humanPlayer = false;
};

}  // namespace Game
