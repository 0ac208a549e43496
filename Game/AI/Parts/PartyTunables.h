#pragma once
// The parties' tunables: the period of the soldiers' movement step ("zqParty_UpdatePeriod", 0.8
// s), the distance from the leader at or beyond which a soldier is sped up
// ("zqParty_AccelerateRadius", 15.0) and at or within which it is slowed again
// ("zqParty_TranquillityRadius", 10.0; the guard order's inner radius, 1.2 times it the outer).
// These steer the simulation; "zqShowInfo_Parts" (false), the debug view, is local.
#include "engine/core/SetVariable.h"

namespace Game::AI {

xSet::eFloat& PartyUpdatePeriod();
xSet::eFloat& PartyAccelerateRadius();
xSet::eFloat& PartyTranquillityRadius();
xSet::eBool& ShowPartiesInfo();

void RegisterPartyTunables();

}  // namespace Game::AI
