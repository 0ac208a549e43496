#pragma once
// The choice lists of spawning for the editors' and mission scripts' parameters:
//   GetSpawnPrograms        the mission's programs (none when the scene has no collection)
//   GetGlobalSpawnPrograms  the global programs
//   GetSpawnerNames         the unique names of the buildings (of the building observer) that
//                           carry a spawner extender
//   GetEntitySpawners       "", then the building types whose entities carry an entity spawner
#include "engine/dda/ValueInfo.h"

namespace Game {

void GetSpawnPrograms(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetGlobalSpawnPrograms(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetSpawnerNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetEntitySpawners(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

}  // namespace Game
