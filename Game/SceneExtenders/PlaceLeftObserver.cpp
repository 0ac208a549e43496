/*
 * Puts a new entity where a building of a watched class has just left the scene. The handler takes
 * the removal event, gets the class, definition and timings from the derived class's Describe, and
 * lets its LeavesPlace have the last word. The spawned place then goes to SmartSpawn for its
 * timing. The subscription lasts from constructor to destructor and does not depend on Init or
 * Destroy.
 */
#include "Game/SceneExtenders/PlaceLeftObserver.h"

#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/SmartSpawn.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/RawId.h"
#include "engine/entity/Spawn.h"

namespace Game {

PlaceLeftObserver::PlaceLeftObserver() { SetHandler(xEntity::EVENT_ENTITY_REMOVED, true); }

PlaceLeftObserver::~PlaceLeftObserver() { SetHandler(xEntity::EVENT_ENTITY_REMOVED, false); }

void PlaceLeftObserver::HandleEvent(const eEvent& event) {
    if (event.Id() != xEntity::EVENT_ENTITY_REMOVED) return;
    const auto* data = event.DataAs<xEntity::eEntityEventData>();
    const xEntity::eEntity* building = data ? data->Entity() : nullptr;
    const Kind kind = Describe();
    // The order matters: LeavesPlace is asked only about a building that is not null and has the
    // watched class.
    if (!building || !EntityClasses::EntityHasClass(building, eTag(kind.classTag)) || !LeavesPlace(building)) return;
    // A building only this peer sees (a preview of the placement) leaves no place: the place would
    // take an id the other peers never hand out.
    if (building->Local()) return;

    xEntity::eEntity* place = xEntity::eSpawn(xEntity::xRaw::eId(kind.place)).Manager(0).Position(building->Position()).Entity();
    if (!place) {
        xDebug::Warning(0, kind.source, kind.line, format("Can't spawn entity \"%1%\".\n", kind.place));
        return;
    }
    place->SetPlacement(nullptr, nullptr);
    // A failure here is only reported; the place already spawned stays in the scene.
    if (!SmartSpawn::SetSpawnTime(place, kind.spawnTime->Get(), kind.spawnDelay->Get()))
        xConsole::eWriter(3) << (format("Can't set spawn time entity \"%1%\".", kind.place).str() + "\n");
}

}  // namespace Game
