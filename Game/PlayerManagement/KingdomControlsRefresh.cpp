/*
 * Passes a refresh request on to the interface only when the kingdom's name equals that of the
 * current player's kingdom.
 */
#include "Game/PlayerManagement/KingdomControlsRefresh.h"

#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/Utility/InterfaceControlsRefresh.h"

namespace Game {

void RefreshControlsOfKingdom(const KingdomDescriptor& kingdom, bool now, bool run) {
    if (kingdom.GetName() == GetCurrentPlayerKingdom().GetName()) RefreshInterfaceControls(now, run);
}

}  // namespace Game
