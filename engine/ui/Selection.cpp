/*
 * Keeps a list of selected entities with a current index, and moves, turns or deletes them
 * together. GenericSelect filters the scene through AllowSelect, projects the selection volumes
 * with the perspective camera and hands matches to SelectEntity, which adds them. Unselecting and
 * the removal event subscribed to in the constructor both end in Remove, which repairs the current
 * index. Results depend on the camera as it stands during the call, so the region must be in that
 * camera's projected space.
 */
#include "engine/ui/Selection.h"

#include <cmath>
#include <limits>

#include "engine/core/Event.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Volumes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace xSceneControl {

namespace {

// A click is a region narrower than this on both axes.
constexpr float CLICK_EXTENT = 0.5f;

// The box around the projected corners of the entity's selection volumes; false when it has none
// or one of them reaches behind the eye (no projection then).
bool ProjectedBox(const xEntity::eEntity& entity, xGeometry::eBox3& box) {
    const xEntity::eVolumes* volumes = xEntity::Volumes(&entity);
    if (!volumes) return false;
    const xRender::eCamera& camera = xRender::cameraPerspective;
    bool any = false;
    for (const xEntity::eVolume& volume : volumes->List()) {
        if (!volume.Able(xEntity::VA_SELECT)) continue;
        for (const Vec3& corner : volumes->Corners(volume)) {
            // One such corner rejects the whole entity, even when its other volumes are in full
            // view.
            if (camera.GetDepth(corner) <= 0.0f) return false;
            const Vec3 p = camera.Xform(corner);
            if (any) {
                box.Add(p);
            } else {
                // The first corner seeds the box, so whatever it held before does not count.
                box = {p, p};
                any = true;
            }
        }
    }
    return any;
}

}  // namespace

eSelectionEntity::eSelectionEntity() { SetHandler(xEntity::EVENT_ENTITY_REMOVED, true); }

void eSelectionEntity::HandleEvent(const eEvent& event) {
    if (event.Id() != xEntity::EVENT_ENTITY_REMOVED) return;
    if (const auto* data = event.DataAs<xEntity::eEntityEventData>()) Remove(data->Entity());
}

void eSelectionEntity::Remove(const xEntity::eEntity* entity) {
    // Links of entities gone are empty; they go with it. The current index follows its object,
    // or falls to the first one left when that went.
    const xEntity::eEntity* currentEntity = current >= 0 && current < Size() ? items[static_cast<size_t>(current)].Get() : nullptr;
    // The current object was looked up before the erase because indices shift. With A, B, C and C
    // current (2), removing A makes Find answer 1 for C; removing C itself gives -1, so current
    // falls to 0, which is A.
    const size_t before = items.size();
    std::erase_if(items, [entity](const eSoftLink<xEntity::eEntity>& link) { return !link.Get() || link.Get() == entity; });
    if (items.size() == before) return;
    const int index = currentEntity && currentEntity != entity ? Find(const_cast<xEntity::eEntity*>(currentEntity)) : -1;
    current = index >= 0 ? index : (items.empty() ? -1 : 0);
    OnChanged();
}

bool eSelectionEntity::AllowSelect(const xEntity::eEntity* entity, unsigned mask) const {
    if (mask == 0 || !entity || entity->Raw() || entity->Deleted() || !entity->Spawned() || !entity->Visible()) return false;
    const xEntity::eVolumes* volumes = xEntity::Volumes(entity);
    return volumes && volumes->Able(xEntity::VA_SELECT);
}

bool eSelectionEntity::SelectEntity(xEntity::eEntity* entity, bool select, unsigned mask) {
    const int index = Find(entity);
    if (!select) {
        if (index >= 0) Remove(entity);
        return false;
    }
    // An entity already listed only becomes current: no second link, no new AllowSelect check and
    // no OnChanged.
    if (index >= 0) {
        current = index;
        return true;
    }
    if (!AllowSelect(entity, mask)) return false;
    items.emplace_back(entity);
    current = static_cast<int>(items.size()) - 1;
    OnChanged();
    return true;
}

std::vector<xEntity::eEntity*> eSelectionEntity::Entities() const {
    std::vector<xEntity::eEntity*> entities;
    for (const auto& link : items) {
        if (xEntity::eEntity* entity = link.Get(); entity && !entity->Deleted()) entities.push_back(entity);
    }
    return entities;
}

void eSelectionEntity::Delete() {
    // Entities() answers a separate vector, so a removal event that shrinks items during the loop
    // does not disturb the iteration.
    for (xEntity::eEntity* entity : Entities()) xEntity::Delete(entity);
    Clear();
}

void eSelectionEntity::Position(const Vec3& offset) {
    for (xEntity::eEntity* entity : Entities()) {
        const Vec3 position = entity->Position() + offset;
        entity->SetPlacement(&position, nullptr);
    }
}

void eSelectionEntity::Rotate(float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (xEntity::eEntity* entity : Entities()) {
        const Vec2 d = entity->Direction();
        // A plane rotation of each entity's own direction, with no common pivot: a quarter turn (c
        // = 0, s = 1) takes (1, 0) to (0, 1).
        const Vec3 direction{d.x * c - d.y * s, d.x * s + d.y * c, 0.0f};
        entity->SetPlacement(nullptr, &direction);
    }
}

// Matches join what is already selected; nothing is cleared here, so a caller wanting a fresh
// selection calls Clear first.
bool eSelectionEntity::GenericSelect(const xGeometry::eBox3& region, unsigned mask) {
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene || region.Empty()) return false;
    // Both sides must be short: 0.2 by 0.3 is a click, while a thin drag of 0.2 by 40 is still a
    // rectangle.
    const bool click = region.max.x - region.min.x < CLICK_EXTENT && region.max.y - region.min.y < CLICK_EXTENT;
    const Vec2 point = region.Centre().XY();
    xEntity::eEntity* nearest = nullptr;
    float nearestDepth = std::numeric_limits<float>::max();
    bool any = false;
    const auto& entities = scene->Entities();
    for (xEntity::eEntity* entity : entities) {
        if (!AllowSelect(entity, mask)) continue;
        xGeometry::eBox3 box;
        if (!ProjectedBox(*entity, box) || box.max.z < 0.0f || box.min.z > 1.0f) continue;
        if (click) {
            if (point.x < box.min.x || point.x > box.max.x || point.y < box.min.y || point.y > box.max.y) continue;
            // Nearness is measured at the entity's position, not at its box. The strict comparison
            // keeps the first entity found when two depths are equal.
            const float depth = xRender::cameraPerspective.GetDepth(entity->Position());
            if (depth < nearestDepth) {
                nearestDepth = depth;
                nearest = entity;
            }
        } else if (region.min.x <= box.min.x && box.max.x <= region.max.x && region.min.y <= box.min.y && box.max.y <= region.max.y) {
            // SelectEntity stands left of the || so that it runs for every match; the other way
            // round, the first success would skip the rest. The last match ends up current.
            any = SelectEntity(entity, true, mask) || any;
        }
    }
    if (nearest) any = SelectEntity(nearest, true, mask);
    return any;
}

}  // namespace xSceneControl
