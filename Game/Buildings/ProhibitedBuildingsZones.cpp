/*
 * Holds a scene's no-build zones and removes the polygon ones when the removal event arrives. The
 * constructor subscribes to the events, HandleEvent picks the one to act on, and the member
 * function passes this list to the free function, which also takes other zone lists.
 */
#include "Game/Buildings/ProhibitedBuildingsZones.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/geometry/BoundingObject.h"

namespace Game {

ProhibitedBuildingsZones::ProhibitedBuildingsZones() {
    SetHandler(EV_SCENE_READY, true);
    SetHandler(EV_REMOVE_CONCAVE_ZONES, true);
}

ProhibitedBuildingsZones::~ProhibitedBuildingsZones() {
    // Undoes the constructor's subscriptions, so that no event is sent to a destroyed object.
    SetHandler(EV_SCENE_READY, false);
    SetHandler(EV_REMOVE_CONCAVE_ZONES, false);
}

ProhibitedBuildingsZones* ProhibitedBuildingsZones::Get() {
    return Utility::FindSceneExtender<ProhibitedBuildingsZones>();
}

const xScene::eExtender::eIR_Info& ProhibitedBuildingsZones::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<ProhibitedBuildingsZones>();
}

void ProhibitedBuildingsZones::HandleEvent(const eEvent& event) {
    // The mission zones stand where they were placed: a ready scene moves none of them.
    if (event.Id() == EV_REMOVE_CONCAVE_ZONES) RemoveConcaveZones();
}

void RemoveConcaveZones(xHelper::eZones& zones, const std::function<void(const xHelper::eZone*)>& deleting) {
    for (const xHelper::eZone* zone : zones.Zones()) {
        if (!zone || zone->LocalArea().Type() != xGeometry::eGeometryType::Concave2) continue;
        xConsole::eWriter(xConsole::MODE_ERROR) << "Concave (yellow) prohibited zone " << zone->Name()
                                                << " deleted to avoid application crash" << xConsole::endl;
        // The hook runs before the deletion, while the zone can still be read.
        if (deleting) deleting(zone);
        zones.Delete(zone);
    }
}

// The Game:: prefix is needed, because the member of the same name hides the free function here.
void ProhibitedBuildingsZones::RemoveConcaveZones() { Game::RemoveConcaveZones(*this); }

}  // namespace Game
