/*
 * Fills the editors' choice lists by appending to the vector the caller passes; nothing here
 * clears it, which is what lets one list be built from several functions. The variants with an
 * empty choice push it first and then add the rest, and the combined list is units followed by
 * buildings. The entity lists read the opaque context as a selector, while the zone, waypoint,
 * trigger, music and operator lists make no use of it.
 */
#include "Game/Utility/BrowseLists.h"

#include "Game/Utility/EntitySelectors.h"
#include "Game/Utility/RawEntitiesInFolder.h"
#include "StdLibrary/Std/FileUtils.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/Select.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Triggers.h"
#include "engine/scene/Waypoints.h"
#include "engine/scene/Zone.h"

namespace Utility {

namespace {

// The cast is unchecked: a context that is not null must point at an EntitiesSelectorTraits, as
// any other type behind the pointer would be misread. Null stays null.
const EntitiesSelectorTraits* Selector(void* context) { return static_cast<const EntitiesSelectorTraits*>(context); }

}  // namespace

void GetZonesNoSpace(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    if (const xHelper::eMissionZones* zones = xHelper::eMissionZones::Get())
        for (const xHelper::eZone* zone : zones->Zones())
            if (zone) items.push_back(zone->Id().str());
}

void GetZones(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason) {
    // Pushed before the zones so that the empty choice heads the list; in a scene without mission
    // zones it is the only entry added.
    items.emplace_back();
    GetZonesNoSpace(items, context, reason);
}

void GetRawUnits(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason) {
    GetRawEntitiesInFolder(items, Selector(context), "/entity/units/");
}

void GetRawUnitsWithSpace(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason) {
    items.emplace_back();
    GetRawUnits(items, context, reason);
}

void GetRawBuildings(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason) {
    GetRawBuildingsInFolder(items, Selector(context));
}

void GetRawUnitsAndBuildings(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason) {
    // Both calls get the same context, so one selector has to serve unit types and building types
    // alike.
    GetRawUnits(items, context, reason);
    GetRawBuildings(items, context, reason);
}

void GetRawUnitsAndBuildingsWithSpace(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason) {
    items.emplace_back();
    GetRawUnitsAndBuildings(items, context, reason);
}

void GetRawFxList(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason) {
    items.emplace_back();
    GetRawEntitiesInFolder(items, Selector(context), "fx");
}

void GetCSSEntities(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason) {
    GetRawEntitiesInFolder(items, Selector(context), "/entity/css/");
}

void GetBoolOperations(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    // These texts must stay equal to the ones CompareByOperation tests for: an operator offered
    // here but unknown there would compare false for every pair of values.
    for (const char* operation : {"==", "!=", "<<", "<<=", ">", ">="}) items.emplace_back(operation);
}

void GetWaypointsGroups(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    if (const xHelper::xWaypoint::eWaypoints* waypoints = xHelper::xWaypoint::eWaypoints::Get())
        for (const eTag& group : waypoints->Groups()) items.push_back(group.str());
}

void GetTriggers(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    if (const xHelper::eTriggers* triggers = xHelper::eTriggers::Get())
        for (const string& name : triggers->Names()) items.push_back(name);
}

void GetMusicTracks(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    for (xIo::xRepository::eSelect select("/music"); select.Valid(); select.Next()) {
        const std::string extension = FileUtils::ExtractFileExt(*select);
        // The match needs the extension without its dot and in lower case, exactly as
        // ExtractFileExt returns it.
        if (extension == "ogg" || extension == "mp3") items.push_back(*select);
    }
}

void GetSceneEntities(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason) {
    if (!xScene::eScene::the) return;
    const EntitiesSelectorTraits* selector = Selector(context);
    for (xEntity::eEntity* entity : xScene::eScene::the->World().Entities()) {
        if (!entity || entity->Deleted()) continue;
        // Without a selector the entry is the id in decimal, say "26", while
        // EntityNameWithIDModifier writes that id in hexadecimal, as "1a". The two must not be
        // mixed: ParseObjectIdFromName would read "26" as 0x26, which is 38.
        if (!selector)
            items.push_back(std::to_string(entity->ActorId()));
        else if (selector->Check(EntityLink(entity)))
            items.push_back(selector->Name(entity));
    }
}

void AppendItemNames(xDda::eBrowseItems& items, const NamedItemList* list) {
    if (!list) return;
    for (size_t i = 0; i < list->ItemCount(); ++i) items.push_back(list->ItemName(i));
}

}  // namespace Utility
