/*
 * Names the parties' settings with their defaults and sorts them into those that steer the
 * simulation and the one that is local.
 */
#include "Game/AI/Parts/PartyTunables.h"

#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/SetRegistry.h"

namespace Game::AI {

xSet::eFloat& PartyUpdatePeriod() { return xSet::RegisterFloat("zqParty_UpdatePeriod", 0.8f); }
xSet::eFloat& PartyAccelerateRadius() { return xSet::RegisterFloat("zqParty_AccelerateRadius", 15.0f); }
xSet::eFloat& PartyTranquillityRadius() { return xSet::RegisterFloat("zqParty_TranquillityRadius", 10.0f); }
xSet::eBool& ShowPartiesInfo() { return xSet::RegisterBool("zqShowInfo_Parts", false); }

// The accessors are called here, so registration goes through the same name and default as later
// reads.
void RegisterPartyTunables() {
    SimulationTunable(PartyUpdatePeriod());
    SimulationTunable(PartyAccelerateRadius());
    SimulationTunable(PartyTranquillityRadius());
    LocalTunable(ShowPartiesInfo());
}

}  // namespace Game::AI
