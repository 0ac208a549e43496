#pragma once
// The interface's dynamic controls (money, flags, orders, production) choose their looks again
// after a change made by a command: at once (`now`, running their state cycles when `run`) or with
// the interface's next update. The interface installs the refresh when its dynamic controls are
// first made; before that there is nothing to refresh.
namespace Game {

using InterfaceControlsRefresh = void (*)(bool now, bool run);
// Replaces the refresh installed before.
void SetInterfaceControlsRefresh(InterfaceControlsRefresh refresh);
void RefreshInterfaceControls(bool now, bool run);

}  // namespace Game
