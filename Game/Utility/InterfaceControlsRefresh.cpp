/*
 * Forwards refresh requests through one stored function pointer, so callers need not know the
 * interface; while it is null, requests are dropped.
 */
#include "Game/Utility/InterfaceControlsRefresh.h"

namespace Game {

namespace {
InterfaceControlsRefresh g_interfaceControlsRefresh = nullptr;
}  // namespace

void SetInterfaceControlsRefresh(InterfaceControlsRefresh refresh) { g_interfaceControlsRefresh = refresh; }

void RefreshInterfaceControls(bool now, bool run) {
    if (g_interfaceControlsRefresh) g_interfaceControlsRefresh(now, run);
}

}  // namespace Game
