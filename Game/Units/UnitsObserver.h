#pragma once
// The living units of every kingdom (scene extender "unit_observer"). The lists are built from
// the units' own events, so nothing is saved: a loaded game builds them again as its units spawn.
//
// So far: a unit that appears (7000344) joins its fatherland's list; one that changes sides
// (7000497) moves to its new kingdom's list; when a unit is gone (7000346) the emptied entries of
// its kingdom's list are dropped. A deleted unit's entry empties itself at once. Counting, deaths
// and resurrections, removed kingdoms and the castle's fall come with the units.
#include <map>
#include <memory>

#include "Game/EntityExtenders/EntitySmartVector.h"
#include "Game/PlayerManagement/KingdomDescriptor.h"
#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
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

    std::map<KingdomDescriptor, std::unique_ptr<Utility::EntitySmartVector>> m_units;
};

}  // namespace Game
