#include "Game/Units/UnitDecour.h"

namespace Game {

UnitDecour& UnitDecour::Instance() {
    static UnitDecour decour;
    return decour;
}

const UnitDecour::UnitInfo* UnitDecour::FindUnitInfo(const xEntity::xRaw::eId& unit) const {
    const auto found = m_units.find(eTag(unit.Text()));
    return found == m_units.end() ? nullptr : &found->second;
}

UnitDecour::UnitInfo& UnitDecour::Unit(const eTag& type) {
    UnitInfo& info = m_units[type];
    info.type = type;
    return info;
}

}  // namespace Game
