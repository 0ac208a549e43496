#pragma once
// The areas of a mission where the player may not build (scene extender
// "prohibited_buildings_zones", stored with the mission in the form of the mission zones). The
// placement of a building tests its footprint against them. Polygon zones are dropped when the
// mission starts (7000398): the placement test cannot take them.
#include <functional>

#include "engine/core/Eventable.h"
#include "engine/scene/MissionZones.h"

namespace Game {

// Deletes every polygon zone of the list with the error line "Concave (yellow) prohibited zone
// <name> deleted to avoid application crash"; `deleting`, when given, hears each zone first (a
// list that refers to the zones drops it). The others keep their order.
void RemoveConcaveZones(xHelper::eZones& zones, const std::function<void(const xHelper::eZone*)>& deleting = {});

class ProhibitedBuildingsZones : public xHelper::eMissionZones, public eEventable {
public:
    static constexpr const char* NAME = "prohibited_buildings_zones";
    static constexpr int EV_SCENE_READY = 13061;
    static constexpr int EV_REMOVE_CONCAVE_ZONES = 7000398;

    ProhibitedBuildingsZones();
    ~ProhibitedBuildingsZones() override;

    // The current scene's zones, or null.
    static ProhibitedBuildingsZones* Get();

    // Deletes every polygon zone with an error line naming it; the others keep their order.
    void RemoveConcaveZones();

    void Destroy() override { Clear(); }
    void HandleEvent(const eEvent& event) override;
    const eIR_Info& E_StaticInfo() const override;
};

}  // namespace Game
