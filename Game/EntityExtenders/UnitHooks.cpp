/*
 * Holds one shared set of unit hooks, made on first use and overwritten whole by each install.
 */
#include "Game/EntityExtenders/UnitHooks.h"

namespace Game {

namespace {

UnitHooks& UnitHookSlots() {
    static UnitHooks hooks;
    return hooks;
}

}  // namespace

void InstallUnitHooks(const UnitHooks& hooks) { UnitHookSlots() = hooks; }

const UnitHooks& InstalledUnitHooks() { return UnitHookSlots(); }

}  // namespace Game
