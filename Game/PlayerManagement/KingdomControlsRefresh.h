#pragma once
// The interface shows the current player's kingdom only: a change of that kingdom's money, flags
// or orders refreshes the interface's controls (InterfaceControlsRefresh.h), another kingdom's
// refreshes nothing.
namespace Game {

class KingdomDescriptor;

void RefreshControlsOfKingdom(const KingdomDescriptor& kingdom, bool now, bool run);

}  // namespace Game
