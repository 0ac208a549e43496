#pragma once
// The browse functions of the editors' choice lists: the engine calls one with the list to fill,
// an opaque context and the reason it asks. The entity-type lists take an
// Utility::EntitiesSelectorTraits as context (or null: every type by its name); the "WithSpace"
// lists start with an empty entry, which lets the designer choose nothing.
//
//     info.browse = &Utility::GetRawBuildings;   // a parameter whose choices are building types
#include "engine/core/String.h"
#include "engine/dda/ValueInfo.h"

namespace Utility {

// "", then the id of every mission zone of the scene, in its order; NoSpace without the "".
void GetZones(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetZonesNoSpace(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
// Types in folders holding "/entity/units/".
void GetRawUnits(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetRawUnitsWithSpace(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
// Types in "/buildings/<group>/<type>/".
void GetRawBuildings(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetRawUnitsAndBuildings(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetRawUnitsAndBuildingsWithSpace(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
// "", then types in folders holding "fx".
void GetRawFxList(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
// Cut-scene actors: types in folders holding "/entity/css/".
void GetCSSEntities(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
// "==", "!=", "<<", "<<=", ">", ">=".
void GetBoolOperations(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
// The scene's waypoint groups.
void GetWaypointsGroups(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
// The names of the mission's triggers, in mission order.
void GetTriggers(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
// The music tracks: every resource under "/music" whose extension is exactly "ogg" or "mp3".
void GetMusicTracks(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
// With a selector: its name of every scene entity it accepts, in the scene's order; without one,
// every entity's object id in decimal.
void GetSceneEntities(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

// A list that names its elements, for AppendItemNames.
class NamedItemList {
public:
    virtual ~NamedItemList() = default;
    virtual size_t ItemCount() const = 0;
    virtual string ItemName(size_t index) const = 0;
};
// The name of every element, in order; nothing for null.
void AppendItemNames(xDda::eBrowseItems& items, const NamedItemList* list);

}  // namespace Utility
