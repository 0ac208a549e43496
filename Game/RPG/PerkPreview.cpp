/*
 * Works out what one perk gives by applying a temporary instance of it, without a unit, to reset
 * statistics.
 */
#include "Game/RPG/PerkPreview.h"

#include "Game/RPG/PerkApplyContext.h"
#include "Game/RPG/PerkInstance.h"
#include "Game/RPG/PerksStorage.h"

namespace Game {

void PreviewPerkStats(EffectorParams& stats, const eTag& perk) {
    stats.ResetAll();
    int magicBlockers = 100;
    int aiLock = 100;
    PerkInstance instance(&PerksStorage::DescriptionOf(perk), &DummyImplementation::Instance());
    // The constructor may have started timers, which this short-lived instance does not need.
    instance.StopTimers();
    PerkApplyContext context(stats, magicBlockers, aiLock, nullptr, nullptr);
    ApplyPerkEffects(instance, context);
}

}  // namespace Game
