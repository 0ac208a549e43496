#pragma once
// The living units of every kingdom (scene extender "unit_observer"). The lists are built from
// the units' own events, so nothing is saved: a loaded game builds them again as its units spawn.
//
// A unit that appears (7000344) or is resurrected (death phase 3) joins its fatherland's list; one
// that dies for good (phase 7) leaves it; one that changes sides (7000497) moves to its new
// kingdom's list; when a unit is gone (7000346) the emptied entries of its kingdom's list are
// dropped, and a deleted unit's entry empties itself at once. A removed kingdom (7000167) loses its
// list. When a kingdom's castle is destroyed during play (7000313), all its units leave the game
// (notification 75).
#include <map>
#include <memory>

#include "Game/EntityExtenders/EntityPlaces.h"
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/Eventable.h"
#include "engine/core/Tag.h"
#include "engine/entity/RawId.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
class eWorld;
}

namespace Game {

class UnitsObserver : public xScene::eExtenderDDA, public eEventable {
public:
    static constexpr const char* NAME = "unit_observer";
    // Room made in a kingdom's new list.
    static constexpr std::size_t LIST_RESERVE = 64;

    // The current scene's observer, or null.
    static UnitsObserver* Get();

    // The kingdom's units (entries may be null), or null when the kingdom has no list.
    const Utility::EntitySmartVector* Units(const KingdomDescriptor& kingdom) const;
    // Every kingdom's list (entries may be null), in the kingdoms' order.
    const std::map<KingdomDescriptor, std::unique_ptr<Utility::EntitySmartVector>>& Groups() const { return m_units; }
    // Where units stand in the kingdoms' lists (sight orders what it sees so); built again after
    // the lists changed.
    const Utility::EntityPlaces& Places() const;
    // The kingdom's units of that type; 0 without a list.
    int CountUnits(const KingdomDescriptor& kingdom, const xEntity::xRaw::eId& type) const;
    // The kingdom's units inside the mission zone; 0 without a list or such a zone.
    int CountUnitsInZone(const KingdomDescriptor& kingdom, const eTag& zone) const;

    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;
    int DdaFlags() const override { return 2; }
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return 2; }
    const eIR_Info& E_StaticInfo() const override;

private:
    // The kingdom's list, made when missing.
    Utility::EntitySmartVector& List(const KingdomDescriptor& kingdom);
    Utility::EntitySmartVector* FindList(const KingdomDescriptor& kingdom);
    void Subscribe(bool on);
    void OnPhaseChanged(xEntity::eEntity* unit, int phase);
    // A castle destroyed during play: its kingdom's units leave the game.
    void OnBuildingRemoved(const xEntity::eEntity* building);
    void DDA_Handle() override;

    std::map<KingdomDescriptor, std::unique_ptr<Utility::EntitySmartVector>> m_units;
    mutable Utility::EntityPlaces m_places;
    mutable bool m_placesStale = true;
    // The world of the observer's scene: events are process-wide, and the lock-step harness runs
    // several peers' scenes in one process.
    const xEntity::eWorld* m_world = nullptr;
    bool OfMyWorld(const xEntity::eEntity* entity) const;
};

}  // namespace Game
