/*
 * Keeps the tags of entities and the world's lists of tagged entities in step. Changes go through
 * the three-argument Tagged, which edits the entity's own list and tells its world, unless the
 * entity is deleted.
 */
#include "engine/entity/Tags.h"

#include <algorithm>

#include "engine/entity/Entity.h"
#include "engine/entity/World.h"

namespace xEntity {

namespace {
const std::vector<eTag> g_noTags;
// The getters return references, so a null entity or a missing world needs a lasting empty list to
// refer to.
const std::vector<eEntity*> g_noTaggedEntities;
}  // namespace

const std::vector<eTag>& Tags(const eEntity* entity) { return entity ? entity->m_tags : g_noTags; }

void Tags(eEntity* entity, const std::vector<eTag>& tags) {
    if (!entity) return;
    // A copy, because Tagged erases from m_tags during the loop.
    const std::vector<eTag> old = entity->m_tags;
    for (const eTag& tag : old) {
        if (std::find(tags.begin(), tags.end(), tag) == tags.end()) Tagged(entity, tag, false);
    }
    // Tags already carried are left alone: going from a b to b c removes a, keeps b in its place
    // and appends c.
    for (const eTag& tag : tags) Tagged(entity, tag, true);
}

bool Tagged(const eEntity* entity, const eTag& tag) {
    if (!entity) return false;
    const auto& tags = Tags(entity);
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool Tagged(eEntity* entity, const eTag& tag, bool on) {
    // An empty tag is never added or removed.
    if (!entity || tag.empty()) return Tagged(static_cast<const eEntity*>(entity), tag);
    auto& tags = entity->m_tags;
    auto it = std::find(tags.begin(), tags.end(), tag);
    if (on && it == tags.end()) {
        tags.push_back(tag);
        if (entity->m_world && !entity->m_deleted) entity->m_world->TagAdded(entity, tag);
    } else if (!on && it != tags.end()) {
        tags.erase(it);
        if (entity->m_world && !entity->m_deleted) entity->m_world->TagRemoved(entity, tag);
    }
    return on;
}

const std::vector<eEntity*>& GetEntitiesByTag(const eTag& tag) {
    eWorld* world = eWorld::Current();
    return world ? world->EntitiesByTag(tag) : g_noTaggedEntities;
}

std::vector<eTag> GetAllTags() {
    eWorld* world = eWorld::Current();
    return world ? world->AllTags() : std::vector<eTag>{};
}

}  // namespace xEntity
