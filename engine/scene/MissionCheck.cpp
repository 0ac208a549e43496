/*
 * Starts a mission check by sending a bare event; no result comes back.
 */
#include "engine/scene/MissionCheck.h"

#include "engine/core/Event.h"

namespace xHelper {

void CheckMission() { eEvent(EV_VALIDATE_MISSION_ITEMS).Send(); }

}  // namespace xHelper
