#pragma once
// Every building of the mission, in the order they arrived (scene extender "building_observer").
// The list is built from the buildings' own events, so nothing is saved: a loaded game builds it
// again as its buildings are set up.
//
// So far: a building that is set up (7000307) joins the list once; one that is removed (7000313)
// leaves it, the others keeping their order. A deleted building's entry empties itself at once.
// The queries, the statue flags and the town's collapse with its castle come with the buildings.
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace Game {

class BuildingObserver : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "building_observer";
    // Sent by a building: its entity was set up; it is being removed (data: its building extender).
    static constexpr int EV_BUILDING_SET_UP = 7000307;
    static constexpr int EV_BUILDING_REMOVED = 7000313;
    static constexpr std::size_t LIST_RESERVE = 100;

    BuildingObserver();

    // The current scene's observer, or null.
    static BuildingObserver* Get();

    // In arrival order; entries may be null.
    const Utility::EntitySmartVector& GetBuildings() const { return m_buildings; }

    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;
    const eIR_Info& E_StaticInfo() const override;

private:
    void Subscribe(bool on);

    Utility::EntitySmartVector m_buildings;
};

}  // namespace Game
