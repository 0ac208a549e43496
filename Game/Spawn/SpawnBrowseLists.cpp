/*
 * Supplies names for the editors' choice lists from the program collections and from the
 * buildings. The code here appends to the caller's items and never clears them, and a missing
 * source adds nothing instead of failing. The two program lists differ only in the collection they
 * pass to AppendProgramNames.
 */
#include "Game/Spawn/SpawnBrowseLists.h"

#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityExtenders/EntityExtenderChecker.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/Spawn/EntitySpawner.h"
#include "Game/Spawn/Programs/GlobalSpawnProgramsDB.h"
#include "Game/Spawn/Programs/SpawnProgramCollection.h"
#include "Game/Spawn/SpawnerExtender.h"
#include "Game/Utility/BrowseLists.h"

namespace Game {

namespace {

void AppendProgramNames(xDda::eBrowseItems& items, const SpawnProgramCollectionBase* collection) {
    if (!collection) return;
    for (const string& name : collection->Names()) items.push_back(name);
}

}  // namespace

void GetSpawnPrograms(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) { AppendProgramNames(items, SpawnProgramCollection::Get()); }

void GetGlobalSpawnPrograms(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    AppendProgramNames(items, GlobalSpawnProgramsDB::Get());
}

void GetSpawnerNames(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return;
    for (const xEntity::eEntity* building : observer->GetBuildings()) {
        // Null entries in the observer's list are passed over along with buildings that have no
        // spawner.
        if (!building || !SpawnerExtender::FromEntity(building)) continue;
        const NameExtender* name = NameExtender::FromEntity(building);
        // A building without a name is left out, since the list offers names.
        if (name && !name->Name().empty()) items.push_back(name->Name());
    }
}

void GetEntitySpawners(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason reason) {
    // The selector stores the checker's address, so the checker is a static that outlives it and
    // serves later calls as well.
    static const Utility::EntityExtenderChecker<EntitySpawner> spawners;
    Utility::EntitiesSelectorTraits selector;
    selector.checkers.push_back(&spawners);
    // Added before the building types so that the empty choice stands ahead of them.
    items.emplace_back();
    Utility::GetRawBuildings(items, &selector, reason);
}

}  // namespace Game
