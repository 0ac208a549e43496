/*
 * Finds the price factor of an aimed spell from the distance between the aimed point and the
 * nearest fitting building of a kingdom. LoadRanges fills the table of distance ranges,
 * SetBuildingClasses chooses which buildings count and collects them, and GetMultiplier picks the
 * nearest and looks up its range. Building events collect the list again, so it follows what is
 * built and removed. GetRangeIndex relies on GetMultiplier having run before it, which stores the
 * aim point and moves the nearest building to the front.
 */
#include "Game/Magic/CostCache.h"

#include <utility>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Utility/GameDataTable.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace Game::Magic {

namespace {

// Height (z) is left out, so a building on a hill is as near as one on the plain.
float HorizontalDistanceSquared(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool HasOneOf(const EntityClasses& classes, const Spell::ClassList& wanted) {
    for (const eTag& tag : wanted)
        if (classes.HasClass(tag)) return true;
    return false;
}

}  // namespace

CostCache& CostCache::Instance() {
    static CostCache cache;
    // The static's initializer runs once, so repeated calls do not subscribe again.
    static const bool subscribed = [] {
        cache.SetHandler(EV_BUILDING_SET_UP, true);
        cache.SetHandler(EV_BUILDING_REMOVED, true);
        return true;
    }();
    (void)subscribed;
    return cache;
}

// --- ranges ----------------------------------------------------------------------------------------

void CostCache::LoadRanges(const std::string& path) {
    TXML::Document document;
    Utility::LoadGameDataTable(document, path);
    Utility::WithFileName(path, [&] { LoadRangesFrom(document.GetRoot()); });
}

void CostCache::LoadRangesFrom(const TXML::Node& root) {
    const TXML::Node& ranges = root.FindNode("ranges");
    for (int i = 0; i < ranges.GetNodeCount() && !m_ranges.Full(); ++i) {
        const TXML::Node& node = ranges.GetNode(i);
        PriceRange range;
        const float min = node.GetFloat("min", 0.0f);
        const float max = node.GetFloat("max", PriceRange::DEFAULT_MAX);
        // Kept squared to compare without a root: a range of 10 to 20 is stored as 100 to 400, and
        // a building 15 away gives 225, which lies inside.
        range.minSquared = min * min;
        range.maxSquared = max * max;
        range.multiplier = node.GetFloat("multi", 1.0f);
        // Copied out: the document goes when the ranges are read.
        if (const int color = node.FindValue("color"); color >= 0) range.color = node.GetColor(color);
        m_ranges.Add(range);
    }
}

// Both ends belong to a range and the first match wins: with ranges 0 to 10 and 10 to 20, a
// distance of exactly 10 falls into the first.
int CostCache::RangeOf(float distanceSquared) const {
    for (int i = 0; i < m_ranges.Size(); ++i)
        if (m_ranges[i].minSquared <= distanceSquared && distanceSquared <= m_ranges[i].maxSquared) return i;
    return -1;
}

// --- the aimed spell's buildings -------------------------------------------------------------------

void CostCache::SetBuildingClasses(const Spell::ClassList& classes, const KingdomDescriptor& kingdom) {
    m_classes = classes;
    m_kingdom = kingdom;
    Collect();
}

void CostCache::Reset() {
    // With no classes, Collect leaves the list empty, so a building event after a reset brings
    // nothing back.
    m_classes.Clear();
    m_buildings.Clear();
    m_kingdom = KingdomDescriptor();
}

void CostCache::Collect() {
    // Cleared before the early return, so that missing classes or a missing observer leave no old
    // buildings behind.
    m_buildings.Clear();
    const BuildingObserver* observer = BuildingObserver::Get();
    if (m_classes.Empty() || !observer) return;
    for (xEntity::eEntity* entity : observer->GetBuildings()) {
        if (!entity || entity->Raw()) continue;
        const EntityNationality* nationality = EntityNationality::Find(entity);
        if (!nationality || !nationality->HasFatherland() || nationality->GetFatherland().GetName() != m_kingdom.GetName()) continue;
        const EntityClasses* classes = FindExtender<EntityClasses>(entity);
        const Building* building = Building::FromEntity(entity);
        // A building that has announced its removal is skipped even if the observer still lists
        // it.
        if (!classes || !building || building->IsBuilding() || building->RemovalAnnounced() || !HasOneOf(*classes, m_classes))
            continue;
        // Past the limit the others are left out.
        if (!m_buildings.Full()) m_buildings.Add(eSoftLink<xEntity::eEntity>(entity));
    }
}

float CostCache::GetMultiplier(const Vec3& point) {
    m_aimPoint = point;
    int nearest = -1;
    float best = 0.0f;
    for (int i = 0; i < m_buildings.Size(); ++i) {
        const xEntity::eEntity* building = m_buildings[i].Get();
        // The soft link can have lost its building since the list was collected.
        if (!building) continue;
        const float distance = HorizontalDistanceSquared(point, building->Position());
        if (nearest < 0 || distance < best) {
            best = distance;
            nearest = i;
        }
    }
    // Without a building, as with a distance outside the ranges, the factor is 1 and the price
    // stays as it is.
    if (nearest < 0) return 1.0f;
    // GetRangeIndex reads the nearest building from index 0; the order of the rest carries no
    // meaning.
    std::swap(m_buildings[0], m_buildings[nearest]);
    const int range = RangeOf(best);
    return range < 0 ? 1.0f : m_ranges[range].multiplier;
}

// buildingPosition is written only when the first link still has its building. An index of -1 can
// also mean that the building lies outside the ranges.
const CostCache::RangeList& CostCache::GetRangeIndex(int& rangeIndex, Vec3& buildingPosition, Vec3& aimPoint) const {
    rangeIndex = -1;
    aimPoint = m_aimPoint;
    if (const xEntity::eEntity* first = m_buildings.Empty() ? nullptr : m_buildings[0].Get()) {
        buildingPosition = first->Position();
        rangeIndex = RangeOf(HorizontalDistanceSquared(m_aimPoint, buildingPosition));
    }
    return m_ranges;
}

void CostCache::HandleEvent(const eEvent& event) {
    // Collecting puts the list back in the observer's order, so the next GetMultiplier has to
    // bring the nearest building to the front again.
    if (event.Id() == EV_BUILDING_SET_UP || event.Id() == EV_BUILDING_REMOVED) Collect();
}

}  // namespace Game::Magic
