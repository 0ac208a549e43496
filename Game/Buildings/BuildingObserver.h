#pragma once
// Every building of the mission, in the order they arrived (scene extender "building_observer"),
// and what is asked of them: how many buildings of a type a kingdom has, at which level, and the
// kingdom's city value. The list is built from the buildings' own events, so nothing is saved: a
// loaded game builds it again as its buildings are set up.
//
// A building that is set up (7000307) joins the list once, unless its removal was announced
// already (a destroyed one in a loaded game, waiting for its deletion); one that is removed
// (7000313) leaves it. A statue keeps its kingdom's statue flag in step (set when its
// construction is finished, cleared when it goes). When a kingdom's castle is removed during play
// the kingdom's whole town collapses: each of its buildings is told 75 (leave the game) once; the
// buildings' own removals arriving meanwhile are collected and taken off the list when the
// collapse ends. When a saved game's load ends, every building of it fills its piece sets.
#include <vector>

#include "Game/EntityExtenders/EntityPlaces.h"
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "engine/core/Eventable.h"
#include "engine/core/Tag.h"
#include "engine/dda/ValueInfo.h"
#include "engine/geometry/Obb2.h"
#include "engine/entity/RawId.h"
#include "engine/scene/Extender.h"

namespace Game {

class KingdomDescriptor;

class BuildingObserver : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "building_observer";
    // Sent by a building: its entity was set up; it is being removed; its construction is
    // finished (data: its building extender).
    static constexpr int EV_BUILDING_SET_UP = 7000307;
    static constexpr int EV_BUILDING_REMOVED = 7000313;
    static constexpr int EV_CONSTRUCTION_FINISHED = 7000317;
    static constexpr unsigned NC_LEAVE_GAME = 75;
    static constexpr unsigned NC_KILLED = 76;
    static constexpr std::size_t LIST_RESERVE = 100;
    static constexpr std::size_t PENDING_RESERVE = 8;

    BuildingObserver();

    // The current scene's observer, or null.
    static BuildingObserver* Get();

    // In arrival order; entries may be null.
    const Utility::EntitySmartVector& GetBuildings() const { return m_buildings; }
    // Where buildings stand in that list (sight orders what it sees so); built again after the
    // list changed.
    const Utility::EntityPlaces& Places() const;

    // The kingdom's buildings of the type; with onlyStarted a building whose first construction
    // is not finished is left out.
    int CountBuildings(const xEntity::xRaw::eId& type, const KingdomDescriptor& kingdom, bool onlyStarted) const;
    // The kingdom's buildings of the type at the level or above; with onlyFinished a building
    // still building its way up counts only when the level is complete.
    int CountBuildingsAtLevel(const xEntity::xRaw::eId& type, const KingdomDescriptor& kingdom, int level,
                              bool onlyFinished) const;

    // Editor list: with a selector (Utility::EntitiesSelectorTraits) its name of every listed
    // building it accepts; without one every listed building's entity id in decimal.
    static void FillBuildingList(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;
    const eIR_Info& E_StaticInfo() const override;

private:
    void Subscribe(bool on);
    void OnRemoved(xEntity::eEntity* entity);
    // A saved game's load ends: its buildings fill their piece sets now, as they had them in the
    // game that was saved, not only at their first quant (what listens to the quant before the
    // entities are quanted reads them).
    void OnGameRestored();
    void Collapse(xEntity::eEntity* castle);

    bool m_collapsing = false;
    std::vector<xEntity::eEntity*> m_pending;
    Utility::EntitySmartVector m_buildings;
    mutable Utility::EntityPlaces m_places;
    mutable bool m_placesStale = true;
};

// The kingdom tag of the entity's fatherland; empty without a nationality or a fatherland.
eTag KingdomTagOf(const xEntity::eEntity* entity);
// The sum of the building values of the kingdom's listed buildings; 0 without an observer.
float GetCityValue(const KingdomDescriptor& kingdom);
// The box of the entity's "build_area" zone; an empty box (with an error on the console) when the
// entity has no zones or no such area.
xGeometry::eObb2 GetBuildAreaBox(const xEntity::eEntity* entity);
// The listed buildings whose build area meets the circle; 0 without an observer.
int CountBuildingsNear(float x, float y, float radius);
// The console commands zqEnumAllBuildings and zqShowCityValue.
void RegisterBuildingObserverCommands();

}  // namespace Game
