/*
 * Creates, colours, scales and removes the markers shown on selected things. A building's marker
 * is spawned, coloured by diplomatic relation, placed on the area's centre and then stretched to
 * the area through an extra bone in its skeleton. A unit's marker is hung on a root bone instead
 * and keeps its size. The caller owns the link, which is the sole record kept here of a marker, so
 * spawning and deleting both go through it.
 */
#include "Game/gui/interface/windows/SelectionMarkers.h"

#include <algorithm>
#include <memory>
#include <cmath>
#include <limits>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Unit.h"
#include "Game/gui/interface/windows/FindNearestEntityInZone.h"
#include "engine/core/Random.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Linking.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/TexModder.h"
#include "engine/entity/Zones.h"
#include "engine/geometry/BoundingObject.h"
#include "engine/scene/State.h"

namespace Game::Ui {

namespace {

constexpr const char* kBuildingMarker = "selection_building";
constexpr const char* kUnitMarker = "selection_unit";
constexpr const char* kScaleBone = "##scaleBone##";
// The uplink of a marker hung on a unit's bone.
constexpr int UNIT_MARKER_UPLINK = 5;
// A skeleton spread at or below this is not used as a divisor; the scale on that axis is then 1.
constexpr float MIN_MARKER_SIZE = 0.00001f;

// Only 0 and 1 have a named variant; every other relation value gets the default tag.
eTag RelationVariant(int relation) {
    switch (relation) {
        case 0: return eTag("neutral");
        case 1: return eTag("enemy");
        default: return eTag();
    }
}

// The marker skeleton's extent along x and y: the spread of its bones about the entity.
Vec3 MarkerSize(const xEntity::eEntity* marker) {
    const xBone::eSkeleton* skeleton = marker->Skeleton();
    if (!skeleton || skeleton->Count() == 0) return Vec3(1.0f, 1.0f, 1.0f);
    // The limits start reversed, so the first bone sets all four. A skeleton with one bone
    // therefore gives a spread of 0 on both axes, which SpawnBuildingMarker has to catch before
    // dividing.
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
    for (int i = 0; i < skeleton->Count(); ++i) {
        const Vec3 p = skeleton->At(i)->EntityPosition();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Vec3(maxX - minX, maxY - minY, 1.0f);
}

// The area's size along its own axes: a turned building's oriented area by its extents, any other
// shape by its box (its axes are the world's).
Vec3 AreaSize(const xGeometry::eBoundingObject& area) {
    // The extents are half sizes: 5 by 3 gives 10 by 6. The marker is turned to the building's
    // forward direction, so it needs the size along the building's axes; the world box of a turned
    // area would be too large.
    if (const auto* obb = dynamic_cast<const xGeometry::eBoundingObb2*>(&area))
        return Vec3(2.0f * obb->extent.x, 2.0f * obb->extent.y, 0.0f);
    const xGeometry::eBox3 box = area.Box();
    return box.max - box.min;
}

}  // namespace

void DeleteMarker(MarkerLink& link) {
    xEntity::eEntity* marker = link.Get();
    if (!marker) return;
    // The link is emptied first, so nothing that runs during the deletion can reach the dying
    // marker through it.
    link.Set(nullptr);
    DeleteEntity(marker);
}

void DeleteAttachedMarker(MarkerLink& link) {
    xEntity::eEntity* marker = link.Get();
    if (!marker) return;
    UnlinkEntity(marker);
    DeleteEntity(marker);
    link.Set(nullptr);
}

void DetachMarker(MarkerLink& link) {
    if (xEntity::eEntity* marker = link.Get()) UnlinkEntity(marker);
}

int GetRelationToPlayer(const xEntity::eEntity* entity) {
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    const EntityNationality* nationality = entity ? EntityNationality::Find(entity) : nullptr;
    if (!kingdom || !nationality || !nationality->HasFatherland()) return 0;
    // A relation that cannot be looked up counts as neutral, so an exception from the diplomacy
    // tables does not stop the selection from being shown.
    try {
        return Diplomacy::GetRelation(kingdom->GetDescriptor(), nationality->GetFatherland()).value;
    } catch (const std::exception&) {
        return 0;
    }
}

void ColourMarker(xEntity::eEntity* marker, const xEntity::eEntity* entity) {
    if (xEntity::eTexModder* modder = marker ? xEntity::Extender<xEntity::eTexModder>(marker) : nullptr)
        modder->Single(RelationVariant(GetRelationToPlayer(entity)));
}

// May replace the entity's whole skeleton, so bone and skeleton pointers taken before the call
// must not be used after it. A second call finds the scale bone at index 1 and changes nothing.
xBone::eBone* GetScaleBone(xEntity::eEntity* entity) {
    const xBone::eSkeleton* skeleton = entity ? entity->Skeleton() : nullptr;
    const xBone::eBone* root = skeleton ? skeleton->Root() : nullptr;
    if (!root || skeleton->Count() < 2) return nullptr;
    if (skeleton->At(1)->Name() == eTag(kScaleBone)) return skeleton->At(1);
    // The skeleton is made again with the scale bone between the root and its first child (its
    // subtree follows it in the depth-first list); the entity takes it in place of the old one.
    auto rebuilt = std::make_unique<xBone::eSkeleton>(entity);
    rebuilt->Add(root->Name(), root->At(), -1);
    rebuilt->At(0)->SetMatrixBase(root->MatrixBase());
    rebuilt->Add(eTag(kScaleBone), Vec3(), 0);
    // Parents are added before their children, so each parent index is valid when used. Example:
    // old bones 1 (under 0), 2 (under 1) and 3 (under 0) become 2 under 1, 3 under 2 and 4 under
    // 0.
    for (int i = 1; i < skeleton->Count(); ++i) {
        const xBone::eBone* bone = skeleton->At(i);
        const int oldParent = bone->Parent() ? bone->Parent()->Index() : 0;
        // Every bone moves one place down; the first child hangs on the scale bone.
        const int parent = i == 1 ? 1 : oldParent == 0 ? 0 : oldParent + 1;
        const int index = rebuilt->Add(bone->Name(), bone->At(), parent);
        rebuilt->At(index)->SetMatrixBase(bone->MatrixBase());
    }
    // The model id is read beforehand and handed back with the new skeleton, so the entity stays
    // tied to the same model.
    const xEntity::xRaw::eId model = entity->ModelId();
    entity->Skeleton(std::move(rebuilt), model);
    // Fetched from the entity again, because the local pointers still refer to the replaced
    // skeleton.
    return entity->Skeleton()->At(1);
}

void SetMarkerScale(xEntity::eEntity* entity, const Vec3& scale) {
    xBone::eBone* bone = GetScaleBone(entity);
    if (!bone) return;
    const Matrix33 scaling(Vec3(scale.x, 0.0f, 0.0f), Vec3(0.0f, scale.y, 0.0f), Vec3(0.0f, 0.0f, scale.z));
    // The base matrix is set, not multiplied, so a new scale replaces the last one and repeated
    // calls do not add up.
    bone->SetMatrixBase(Matrix34(scaling, Vec3()));
    if (xScene::state.Ready()) xEntity::NC_Skeleton::Send(entity, 0);
}

void SpawnBuildingMarker(MarkerLink& link, xEntity::eEntity* building) {
    // Declared first so that it covers the whole function, including the deletion of the old
    // marker.
    const xRnd::eUseGenerator local(xRnd::std);
    const xEntity::eZones* zones = building ? xEntity::Extender<xEntity::eZones>(building) : nullptr;
    if (!zones) return;
    const xGeometry::eBoundingObject* area = zones->GetArea(eTag("selection_area"));
    if (!area) area = zones->GetArea(eTag("build_area"));
    if (!area) return;
    DeleteMarker(link);
    xEntity::eEntity* marker = xEntity::eSpawn(xEntity::xRaw::eId(kBuildingMarker)).Manager(0).DisableSpawn().Local();
    if (!marker) return;
    link = marker;
    marker->Quantable(2);
    marker->Spawn();
    ColourMarker(marker, building);
    const xGeometry::eBox3 box = area->Box();
    const Vec3 centre = box.Centre();
    const Vec3 position(centre.x, centre.y, 0.0f);
    const Vec3 forward = building->Forward();
    marker->SetPlacement(&position, &forward);
    // Measured before scaling, since the ratio needs the unscaled spread. With bones spread 2 by 2
    // and an area of 10 by 6 the scale becomes 5 by 3; the height stays 1.
    const Vec3 size = MarkerSize(marker);
    const Vec3 extent = AreaSize(*area);
    SetMarkerScale(marker, Vec3(size.x > MIN_MARKER_SIZE ? extent.x / size.x : 1.0f, size.y > MIN_MARKER_SIZE ? extent.y / size.y : 1.0f, 1.0f));
}

void SpawnUnitMarker(MarkerLink& link, xEntity::eEntity* unit) {
    const xRnd::eUseGenerator local(xRnd::std);
    if (!unit || !unit->Skeleton()) return;
    if (const Unit* extender = Unit::FromEntity(unit); extender && extender->IsInBuilding()) return;
    // What the unit carries on its skeleton (a mount, a rider) carries the marker.
    xBone::eSkeleton* skeleton = unit->Skeleton();
    // Follows the last attached skeleton from level to level until one carries nothing. For a
    // chain of three the third gets the marker, though the colour still comes from the selected
    // unit.
    for (std::vector<xBone::eSkeleton*> attached = skeleton->Attached(); !attached.empty(); attached = skeleton->Attached())
        skeleton = attached.back();
    xEntity::eEntity* owner = skeleton->Owner() ? skeleton->Owner() : unit;
    const xBone::eBone* root = skeleton->Root();
    xEntity::eEntity* marker =
        root ? SpawnEntityOnBone(owner, root->Name(), xEntity::xRaw::eId(kUnitMarker), UNIT_MARKER_UPLINK, false, true, true) : nullptr;
    link = marker;
    if (marker) ColourMarker(marker, unit);
}

void SpawnZoneMarker(MarkerLink& link, const xHelper::eZone* zone) {
    // Deleted here already, because SpawnBuildingMarker leaves the old marker alone when it gets
    // no building; a zone with none nearby thus ends up unmarked.
    DeleteMarker(link);
    SpawnBuildingMarker(link, FindNearestEntityInZone(zone));
}

}  // namespace Game::Ui
