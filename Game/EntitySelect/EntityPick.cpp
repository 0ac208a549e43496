// The pick of the magnet cursor: gather what lies in the pick box, admit it as candidates, drop
// what the player may not pick now, and take the best of the rest.
#include <algorithm>
#include <cmath>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/BuildingPiece.h"
#include "Game/Buildings/Sewers.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntitySelect/MagnetCursor.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Flags/FlagView.h"
#include "Game/Flags/FlagsObserver.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/SceneExtenders/LootObserver.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/gui/interface/windows/FindNearestEntityInZone.h"
#include "engine/entity/Volumes.h"
#include "engine/entity/Zones.h"
#include "engine/render/Camera.h"
#include "engine/scene/MissionZones.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/Selection.h"

namespace Game::EntitySelect {

namespace {

constexpr std::size_t GATHER_RESERVE = 4;
// Admit lets a unit in on account of its death in every phase but this one, even where the
// selection refuses it.
constexpr int DEATH_PHASE_GONE = 7;

// The box must meet the depth range 0 to 1: one from -0.5 to 0.2 does, one from 1.2 to 2 does not.
bool MeetsDepth(const xGeometry::eBox3& box) { return box.max.z >= 0.0f && box.min.z <= 1.0f; }

// Touching edges count: bounds ending at x = 10 overlap a box that begins at 10.
bool Overlaps2(float minX, float minY, float maxX, float maxY, const xGeometry::eBox3& box) {
    return minX <= box.max.x && maxX >= box.min.x && minY <= box.max.y && maxY >= box.min.y;
}

// The projected 2-D bounds of world points overlap the box in x and y.
bool PointsOverlap(const std::vector<Vec3>& points, const xGeometry::eBox3& box) {
    if (points.empty()) return false;
    // The bounds start inside out so that the first point sets all four. One rectangle then stands
    // for the whole shape, so a box beside a slanted outline can hit without touching the shape
    // itself.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vec3& p : points) {
        const Vec3 q = xRender::cameraPerspective.Xform(p);
        minX = std::min(minX, q.x);
        minY = std::min(minY, q.y);
        maxX = std::max(maxX, q.x);
        maxY = std::max(maxY, q.y);
    }
    return Overlaps2(minX, minY, maxX, maxY, box);
}

bool VolumesTest(const xEntity::eEntity* entity, const xGeometry::eBox3& box) {
    const xEntity::eVolumes* volumes = xEntity::Volumes(entity);
    if (!volumes || !MeetsDepth(box)) return false;
    // The buffer outlives the call to save an allocation per volume. It is shared between calls,
    // so the test has to stay on one thread.
    static std::vector<Vec3> corners = [] {
        std::vector<Vec3> v;
        v.reserve(xEntity::eVolumes::MAX_BOUNDARY_POINTS);
        return v;
    }();
    for (const xEntity::eVolume& volume : volumes->List()) {
        // An entity without a selectable volume can pass ShortTest only through its position or
        // its build area.
        if (!volume.Able(xEntity::VA_SELECT)) continue;
        const auto worldCorners = volumes->Corners(volume);
        corners.assign(worldCorners.begin(), worldCorners.end());
        if (PointsOverlap(corners, box)) return true;
    }
    return false;
}

bool BuildAreaTest(const xEntity::eEntity* entity, const xGeometry::eBox3& box) {
    const xEntity::eZones* zones = xEntity::Zones(entity);
    const xGeometry::eBoundingObject* area = zones ? zones->GetArea("build_area") : nullptr;
    if (!area || !MeetsDepth(box)) return false;
    const xGeometry::eBox3 aabb = area->Box();
    const Vec3 half = aabb.HalfExtents();
    const MagnetTunables& magnet = Magnet();
    // Both sides move in by a share of the half size: with half.x = 10 and a scale of 0.2 the
    // width shrinks from 20 to 16 about the same centre.
    const Vec3 lo = aabb.min + half * magnet.bldAreaScale;
    const Vec3 hi = aabb.max - half * magnet.bldAreaScale;
    const float z0 = entity->Position().z;
    // The height comes from the wider side: half sizes of 10 and 6 with a scale of 1.5 give a
    // block 15 high, standing at the entity's own z.
    const float z1 = z0 + std::max(half.x, half.y) * magnet.bldHeightScale;
    std::vector<Vec3> corners;
    corners.reserve(8);
    // Bits 0, 1 and 2 of i choose x, y and z, so 5 (binary 101) is the corner hi.x, lo.y, z1.
    for (int i = 0; i < 8; ++i)
        corners.push_back({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? z1 : z0});
    return PointsOverlap(corners, box);
}

// The tests stop at the first hit, starting with the cheap position test. A position out of view
// rejects the entity at once, whatever its volumes show. The full flag adds the build area, which
// Gather wants for buildings and sewers but not for units or loot.
bool ShortTest(const xEntity::eEntity* entity, const xGeometry::eBox3& box, bool full) {
    if (!entity || !xRender::cameraPerspective.InView(entity->Position())) return false;
    if (box.Contains(xRender::cameraPerspective.Xform(entity->Position()))) return true;
    if (full && BuildAreaTest(entity, box)) return true;
    return VolumesTest(entity, box);
}

bool IsTempleOrTradepost(const xEntity::eEntity* entity) {
    return EntityClasses::EntityHasClass(entity, EntityClass::Temple) || EntityClasses::EntityHasClass(entity, EntityClass::Tradepost);
}

// Collects raw hits source by source without removing duplicates. A missing observer just leaves
// its source out.
void Gather(const xGeometry::eBox3& box, std::vector<SelectionItem>& gathered) {
    if (const BuildingObserver* buildings = BuildingObserver::Get())
        for (xEntity::eEntity* building : buildings->GetBuildings())
            if (ShortTest(building, box, true)) gathered.push_back(MakeItem(building));
    for (xEntity::eEntity* sewers : Sewers::GetAll())
        if (ShortTest(sewers, box, true)) gathered.push_back(MakeItem(sewers));
    const Kingdoms* kingdoms = Kingdoms::Get();
    const UnitsObserver* units = UnitsObserver::Get();
    if (kingdoms && units)
        for (const auto& kingdom : *kingdoms) {
            if (!kingdom) continue;
            if (const Utility::EntitySmartVector* list = units->Units(kingdom->GetDescriptor()))
                for (xEntity::eEntity* unit : *list)
                    if (ShortTest(unit, box, false)) gathered.push_back(MakeItem(unit));
        }
    if (const LootObserver* loot = LootObserver::Get())
        for (xEntity::eEntity* entity : loot->Loot())
            if (ShortTest(entity, box, false)) gathered.push_back(MakeItem(entity));
    if (const Flags::FlagsObserver* flags = Flags::FlagsObserver::Get())
        for (const Utility::EntitySmartVector* list : {&flags->FearFlags(), &flags->OrderFlags(), &flags->ExploreFlags()})
            for (xEntity::eEntity* flag : *list) {
                // A flag is tested by the screen overlap of its view instead of ShortTest, and the
                // item is made from the view's owner.
                const Flags::FlagView* view = Flags::FindFlagView(flag);
                if (view && view->Owner() && view->OverlapsBox(box)) gathered.push_back(MakeItem(view->Owner()));
            }
    if (const xHelper::eMissionZones* zones = xHelper::eMissionZones::Get()) {
        const Vec3 centre = box.Centre();
        // Zones are tested at the one ground point under the box centre, so a larger box does not
        // bring in more of them.
        const Vec3 ground = xSceneControl::ScreenToWorld(Vec2(centre.x, centre.y));
        for (const xHelper::eZone* zone : zones->Zones()) {
            if (!zone || !IsScopedZoneName(zone) || !zone->Area() || !zone->Area()->Contains(ground)) continue;
            // A temple or tradepost found for the zone takes its place and is judged as an entity
            // from here on. Only a zone without one goes on as a zone item, which has its own rule
            // in MayNotPick.
            if (xEntity::eEntity* holy = Ui::FindNearestEntityInZone(zone, IsTempleOrTradepost))
                gathered.push_back(MakeItem(holy));
            else
                gathered.push_back(MakeItem(zone));
        }
    }
}

bool AlreadyCandidate(const std::vector<SelectionItem>& candidates, const xEntity::eEntity* entity) {
    return std::any_of(candidates.begin(), candidates.end(), [&](const SelectionItem& c) { return c.Entity() == entity; });
}

void Admit(SelectionItem item, std::vector<SelectionItem>& candidates, const xSceneControl::eSelectionEntity& selection) {
    // A piece is exchanged for its building before the permission check, so the selection is asked
    // about the owner. Three hit pieces of one building add it at most once, and a piece that does
    // not stand for its owner is dropped.
    if (const BuildingPiece* piece = BuildingPiece::FromEntity(item.Entity())) {
        xEntity::eEntity* owner = piece->OwnerBuilding();
        if (!owner || !piece->StandsForOwner() || AlreadyCandidate(candidates, owner)) return;
        item = MakeItem(owner);
    }
    const UnitDeath* death = GetUnitDeath(item.Entity());
    // A zone passes without the selection being asked, as that question is put for entities only.
    const bool allowed = item.zone || selection.AllowSelect(item.Entity(), xSceneControl::eSelectionEntity::DEFAULT_MASK) ||
                         (death && death->GetPhase() != DEATH_PHASE_GONE);
    if (allowed) candidates.push_back(std::move(item));
}

bool Hidden(const xEntity::eEntity* entity, const Kingdom& kingdom) { return FogOfWar::IsEntityHidden(entity, kingdom); }

bool ZoneHasBuilding(const xHelper::eZone* zone) {
    const auto* circle = dynamic_cast<const xGeometry::eCircle2*>(zone->Area());
    // An area that is not a circle counts as built on, so MayNotPick drops its zone.
    if (!circle) return true;
    const BuildingObserver* buildings = BuildingObserver::Get();
    if (!buildings) return false;
    // Buildings count by position, not by outline, and strictly inside: one exactly 10 from the
    // centre of a circle of radius 10 leaves the zone free.
    const Vec3 centre(circle->center.x, circle->center.y, 0.0f);
    for (const xEntity::eEntity* building : buildings->GetBuildings())
        if (building && (building->Position() - centre).Length() < circle->radius) return true;
    return false;
}

// True drops the item. The order of the branches matters: units are settled first, a sewer that is
// also a building falls through to the building rule with its test for being alive, and what
// remains after the chests needs a flag view that lists the kingdom.
bool MayNotPick(const SelectionItem& item, const Kingdom& kingdom) {
    if (item.zone) return ZoneHasBuilding(item.zone);
    const xEntity::eEntity* entity = item.Entity();
    if (!entity) return true;
    if (EntityClasses::IsUnit(entity)) {
        const UnitDeath* death = GetUnitDeath(entity);
        if (!IsAlive(entity) && (!death || death->GetPhase() == DEATH_PHASE_GONE)) return false;
        const Unit* unit = Unit::FromEntity(entity);
        return (unit && unit->IsInBuilding()) || Hidden(entity, kingdom);
    }
    if (Sewers::FromEntity(entity) && !Building::FromEntity(entity)) return Hidden(entity, kingdom);
    if (Building::FromEntity(entity)) return !IsAlive(entity) || Hidden(entity, kingdom);
    if (EntityClasses::EntityHasClass(entity, EntityClass::Chest)) return false;
    const Flags::FlagView* view = Flags::FindFlagView(entity);
    if (!view || !view->ContainsKingdom(kingdom.GetDescriptor())) return true;
    // With the magnet off, the overlap found in Gather is enough for a flag. With it on, the
    // cursor point itself must lie in the view's rectangle, whose right and bottom edges are
    // outside: in a span from 10 to 20, 10 hits and 20 misses.
    if (!MagnetOn()) return false;
    const Flags::ScreenRectangle rect = view->ScreenRect();
    const CursorState& cursor = Cursor();
    return !(cursor.pointX >= rect.left && cursor.pointX < rect.right && cursor.pointY >= rect.top && cursor.pointY < rect.bottom);
}

double DepthKey(const SelectionItem& item, const xGeometry::ePlane& plane) {
    if (!item.Entity()) return 0.0;
    const double distance = std::fabs(static_cast<double>(plane.normal.Dot(item.Entity()->Position()) - plane.offset));
    // Rounding to thousandths lets nearly equal depths tie: 12.3457 and 12.3462 both become
    // 12.346. The distance is absolute, so the side of the plane makes no difference.
    return std::round(distance * 1000.0) / 1000.0;
}

// Removes what may not be picked directly from the caller's list, then returns the first by kind
// and depth. If nothing is left, the result is a default item.
SelectionItem Choose(std::vector<SelectionItem>& candidates, const Kingdom& kingdom) {
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](const SelectionItem& item) { return MayNotPick(item, kingdom); }),
                     candidates.end());
    // The keys are worked out once per candidate: the frustum is not cheap.
    const xGeometry::ePlane plane = xRender::cameraPerspective.Frustum()[5];
    // Each key carries its candidate's index, so the sort moves small pairs and leaves the
    // candidates in place. The storage is kept between picks and must be cleared first.
    static std::vector<std::pair<double, std::size_t>> keys;
    keys.clear();
    for (std::size_t i = 0; i < candidates.size(); ++i) keys.emplace_back(DepthKey(candidates[i], plane), i);
    // Kind decides before depth: an item of a lower kind 50 away beats one of a higher kind 5
    // away.
    std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        const SelectionItem& x = candidates[a.second];
        const SelectionItem& y = candidates[b.second];
        if (x.type.kind != y.type.kind) return x.type.kind < y.type.kind;
        if (!x.Entity() || !y.Entity()) return false;
        return a.first < b.first;
    });
    // The main game window's interaction controls may reorder or shorten the list here; none of
    // them takes part in the pick yet.
    return keys.empty() ? SelectionItem{} : candidates[keys.front().second];
}

}  // namespace

// Without commit the hovered item is put back at the end, but the cursor point keeps its new value
// and the selection is still notified.
SelectionItem Pick(const xGeometry::eBox3& box, bool commit, xSceneControl::eSelectionEntity* selection) {
    static xSceneControl::eSelectionEntity standIn;
    xSceneControl::eSelectionEntity& engineSelection = selection ? *selection : standIn;
    CursorState& cursor = Cursor();
    const Vec3 centre = box.Centre();
    // The point must be set before Choose runs, because the flag rule in MayNotPick reads it. The
    // cast cuts the fraction, so 100.7 becomes 100.
    cursor.pointX = static_cast<int>(centre.x);
    cursor.pointY = static_cast<int>(centre.y);
    const SelectionItem previous = cursor.hovered;
    // The last hover is held in previous and cleared here, so code called during the pick does not
    // find it as the current one.
    cursor.hovered.zone = nullptr;
    cursor.hovered.entity = nullptr;

    std::vector<SelectionItem> gathered;
    gathered.reserve(GATHER_RESERVE);
    Gather(box, gathered);
    // Candidates are appended to the shared cursor state and emptied only at the end, so an early
    // return in between would carry them into the next pick.
    for (SelectionItem& item : gathered) Admit(std::move(item), cursor.candidates, engineSelection);
    // A running interaction control (a flag, a spell) keeps only what it can take.
    if (Ui::MainGameWindow* window = Ui::MainGameWindow::Existing())
        window->GetInteractionControls().FilterTargetsOfActive(cursor.candidates);
    engineSelection.OnChanged();
    engineSelection.Update();

    SelectionItem result;
    // Fog and flags are judged for a kingdom, so without a current one the result stays empty even
    // if there are candidates.
    if (const Kingdom* kingdom = CurrentKingdom(); kingdom && !cursor.candidates.empty()) result = Choose(cursor.candidates, *kingdom);
    // A committed pick that found nothing stores the empty item, which ends the previous hover.
    cursor.hovered = commit ? result : previous;
    cursor.candidates.clear();
    return result;
}

}  // namespace Game::EntitySelect
