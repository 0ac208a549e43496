#pragma once
// The price of a spell grows with the distance from the aim point to the caster's nearest
// building of the spell's cost dependee classes. The one cost cache of the process keeps, while a
// spell is aimed, the caster kingdom's finished buildings of those classes (at most 100; none on its way out) and turns
// the horizontal distance to the nearest one into a price multiplier through the distance ranges of
// the spells file (at most 10, the first that holds the distance wins; 1.0 outside them all, with
// no range and with no building). A building set up (7000308) or removed (7000313) while a spell is
// aimed makes it collect the buildings again; one under its first construction is left out.
//
// The ranges, the "ranges" element of "/gameData/magic/spells.xml", one child each (f_ floats, a
// c_ colour; distances in world units, kept squared):
//     <ranges><Range><f_min>0</f_min><f_max>40</f_max><f_multi>1</f_multi><c_color r="0" g="255" b="0" a="128"/></Range></ranges>
// min defaults to 0, max to 10000, multi to 1.0, the colour to 0; a colour of another type is the
// document library's type error. A file that cannot be read throws the document library's error.
#include <string>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Magic/PriceRange.h"
#include "Game/Magic/Spell.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/geometry/Vec3.h"

namespace TXML {
class Node;
}
namespace xEntity {
class eEntity;
}

namespace Game::Magic {

class CostCache : public eEventable {
public:
    static constexpr int MAX_RANGES = 10;
    static constexpr int MAX_BUILDINGS = 100;
    static constexpr int EV_BUILDING_SET_UP = 7000308;
    static constexpr int EV_BUILDING_REMOVED = 7000313;
    using RangeList = StackArray<PriceRange, MAX_RANGES>;

    // The process's cache.
    static CostCache& Instance();

    // Appends the ranges of the file's "ranges" element.
    void LoadRanges(const std::string& path);
    // Appends the ranges of a loaded document's root (the first ten the cache has room for).
    void LoadRangesFrom(const TXML::Node& root);
    // Forgets the ranges (tests).
    void ClearRanges() { m_ranges.Clear(); }
    const RangeList& GetRanges() const { return m_ranges; }

    // The spell being aimed: its classes and the caster's kingdom; collects the buildings when
    // there are classes.
    void SetBuildingClasses(const Spell::ClassList& classes, const KingdomDescriptor& kingdom);
    // Nothing aimed: no classes, no buildings, the empty kingdom.
    void Reset();
    // Remembers the point; the multiplier of the nearest building's distance (that building is
    // listed first afterwards).
    float GetMultiplier(const Vec3& point);
    // For drawing the ranges: the aim point, the first listed building's position and the index
    // of the range that holds their distance (-1 without a building or a range).
    const RangeList& GetRangeIndex(int& rangeIndex, Vec3& buildingPosition, Vec3& aimPoint) const;

    int BuildingCount() const { return m_buildings.Size(); }
    xEntity::eEntity* BuildingAt(int index) const { return m_buildings[index].Get(); }

    void HandleEvent(const eEvent& event) override;

private:
    CostCache() = default;
    void Collect();
    // The first range that holds the squared distance, or -1.
    int RangeOf(float distanceSquared) const;

    RangeList m_ranges;
    Vec3 m_aimPoint;
    Spell::ClassList m_classes;
    KingdomDescriptor m_kingdom;
    // Soft links: a building deleted meanwhile is only an empty entry.
    StackArray<eSoftLink<xEntity::eEntity>, MAX_BUILDINGS> m_buildings;
};

}  // namespace Game::Magic
