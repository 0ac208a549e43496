/*
 * Announces the flag code to the rest of the program in one call. The entity extenders come first,
 * then the scene extender that observes the flags, then tunables, view settings, user actions, the
 * painter and the layers.
 */
#include "Game/Flags/RegisterFlags.h"

#include "Game/Buildings/SpawnEffects/BuildingSpawnEffect_EntityPreparer.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Flags/ExploreFlag.h"
#include "Game/Flags/FearFlag.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Flags/FlagLayers.h"
#include "Game/Flags/FlagUserActions.h"
#include "Game/Flags/FlagView.h"
#include "Game/Flags/FlagViewPainter.h"
#include "Game/Flags/FlagsObserver.h"
#include "Game/Flags/OrderFlag.h"
#include "engine/scene/SavedBlockChecks.h"

namespace Game {

void RegisterFlags() {
    Utility::RegisterEntityExtender<Flags::ExploreFlag>();
    Utility::RegisterEntityExtender<Flags::FearFlag>();
    Utility::RegisterEntityExtender<Flags::OrderFlag>();
    // The check is filed under the extender's own NAME, so the name and the function must come
    // from the same class.
    xScene::RegisterEntityBlockCheck(Flags::OrderFlag::NAME, &Flags::OrderFlag::CheckSavedBlock);
    Utility::RegisterEntityExtender<Flags::FlagView>();
    // A new building's site keeps the flags that stand on it.
    BuildingSpawnEffect_EntityPreparer::KeepOnSites(&Flags::FlagView::StaticFastId);
    Utility::RegisterSceneExtender<Flags::FlagsObserver>(1);
    Flags::RegisterFlagTunables();
    // The explore and fear flags register tunables of their own besides the shared ones above.
    Flags::ExploreFlag::RegisterTunables();
    Flags::FearFlag::RegisterTunables();
    Flags::RegisterFlagViewSettings();
    Flags::RegisterFlagUserActions();
    Flags::RegisterFlagViewPainter();
    Flags::RegisterFlagLayers();
}

}  // namespace Game
