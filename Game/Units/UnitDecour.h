#pragma once
// The decoration tables of the unit types: for each type the models added to a unit as its level
// grows (an upgrade entry: the level, the model, the bone it hangs on). One table serves the whole
// program. So far it holds the upgrade entries; reading them from the unit decoration file, and
// the weapons and armour, come with the units' equipment.
//
//     const Game::UnitDecour::UnitInfo* info = Game::UnitDecour::Instance().FindUnitInfo(unit->RawId());
//     if (info) for (const auto& upgrade : info->upgrades) ...
#include <map>
#include <vector>

#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/entity/RawId.h"

namespace Game {

class UnitDecour {
public:
    struct Upgrade {
        int level = 0;
        string name;       // the model's definition (lower case, '/')
        eTag attachPoint;  // the bone it hangs on
    };
    struct UnitInfo {
        eTag type;
        std::vector<Upgrade> upgrades;
    };

    static UnitDecour& Instance();

    // The record of the unit type that the raw id names, or null.
    const UnitInfo* FindUnitInfo(const xEntity::xRaw::eId& unit) const;
    // The record of a type, made empty when it has none.
    UnitInfo& Unit(const eTag& type);
    // Forgets every record (tests; a new load).
    void Clear() { m_units.clear(); }

private:
    std::map<eTag, UnitInfo> m_units;
};

}  // namespace Game
