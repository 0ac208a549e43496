#pragma once
// One upgrade step of a building (Upgrades.h): the price its kingdom pays when the step starts, the
// health added to the building's maximum at the start, the daily gold the building earns more once
// the step is finished, its share of the city value, and the special actions the building gains or
// loses when it is finished. A plain record, copied by value.
//
// Definition form (one unnamed block per step inside "available"):
//     {{cost "money" 100.0} {health 50.0} {money 5.0} {building_value 10.0} {add_action "x"} {remove_action "y"}}
#include <string>

#include "Game/Kingdoms/TreasureKeeper.h"

namespace xIo::xSdl {
class eReader;
}
namespace xEntity {
class eEntity;
}

namespace Game {

class Kingdom;

class UpgradeLevel {
public:
    // Result codes of Check (Upgrades::CheckNextUpgrade adds 1 and 5).
    static constexpr int OK = 0;
    static constexpr int NO_FATHERLAND = 2;
    static constexpr int CANNOT_PAY = 3;
    static constexpr int VETOED = 4;
    // Health at or below this loads as 0.
    static constexpr float MIN_HEALTH = 0.000001f;

    Cost cost;
    float buildingValue = 0.0f;
    float money = 0.0f;
    float health = -1.0f;
    std::string addAction;
    std::string removeAction;

    // Reads the keys of a step's block from the default step; unknown keys are passed over.
    void Load(xIo::xSdl::eReader& reader);

    // Whether the step may start for the building: with checkConditions its kingdom must exist and
    // be able to pay; 7000322 is sent either way and a veto counts only with checkConditions.
    int Check(xEntity::eEntity* building, bool checkConditions, bool interfaceFlag) const;
    // The building's kingdom pays the price when it can; a short treasury pays nothing.
    void Pay(const xEntity::eEntity* building) const;
    // The finished step's daily gold and special actions.
    void Apply(xEntity::eEntity* building) const;

    // The kingdom of the entity's fatherland; null without a nationality, a fatherland or such a
    // kingdom.
    static Kingdom* KingdomOf(const xEntity::eEntity* entity);
};

}  // namespace Game
