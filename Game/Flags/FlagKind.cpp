/*
 * Translates a kind number into its tags and into the days its order runs. The periods are
 * tunables registered on first use, and RegisterFlagTunables forces that use early.
 */
#include "Game/Flags/FlagKind.h"

#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/SetRegistry.h"

namespace Game::Flags {

namespace {

// Both arrays are indexed by the kind, so their order must follow KIND_ATTACK (0) to KIND_EXPLORE
// (3).
const char* const TAGS[] = {"flag_attack", "flag_protect", "flag_fear", "flag_explore"};
const char* const PENDING_TAGS[] = {"flag_attack_multi", "flag_protect_multi", "flag_fear_multi", "flag_explore_multi"};

// Read by every peer's placement: a change is refused in a multiplayer game.
xSet::eInt& SimulationInt(const char* name, int value) { return SimulationTunable(xSet::RegisterInt(name, value)); }

xSet::eInt& FearPeriod() {
    static xSet::eInt& days = SimulationInt("zqFearFlag_ActivePeriod", 2);
    return days;
}
xSet::eInt& ProtectPeriod() {
    static xSet::eInt& days = SimulationInt("zqProtectFlag_ActivePeriod", 2);
    return days;
}

}  // namespace

eTag GetFlagKindTag(int kind) { return IsFlagKind(kind) ? eTag(TAGS[kind]) : eTag(); }

eTag GetPendingFlagTag(int kind) { return IsFlagKind(kind) ? eTag(PENDING_TAGS[kind]) : eTag(); }

// Attack and explore pass both tests and keep DAYS_FOREVER. A fear or protect period set to 0 or
// -3 comes out as 1.
int32_t ActivePeriodDays(int kind) {
    int days = DAYS_FOREVER;
    if (kind == KIND_FEAR) days = FearPeriod();
    if (kind == KIND_PROTECT) days = ProtectPeriod();
    return days < 1 ? 1 : days;
}

void RegisterFlagTunables() {
    // The returned tags are dropped; the loop just has each of them built once.
    for (int kind = KIND_ATTACK; kind <= KIND_EXPLORE; ++kind) {
        GetFlagKindTag(kind);
        GetPendingFlagTag(kind);
    }
    FearPeriod();
    ProtectPeriod();
}

}  // namespace Game::Flags
