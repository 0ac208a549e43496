/*
 * Owns the entities: gives them ids, indexes them by id and tag, and runs them one quant at a
 * time. Normal deletion takes two steps: MarkDeleted nulls the entity's slots in the main and tag
 * lists and queues it, then FreeDeleted destroys it, closes the gaps and renumbers. Between the
 * two, walks must expect null slots and the id stays taken. Spatial changes collect until
 * TakeSpatialChanges hands them over, and moves until ForgetMoves.
 */
#include "engine/entity/World.h"

#include <algorithm>

#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/entity/Animation.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Extender.h"
#include "engine/entity/Notify.h"

namespace xEntity {

namespace {
eWorld* g_current = nullptr;
// EntitiesByTag returns a reference, so an unknown tag needs a list that outlives the call.
const std::vector<eEntity*> g_noEntities;
}  // namespace

eWorld::eWorld() {
    // The first world made becomes current; a later one does so only through SetCurrent or when no
    // world is current.
    if (!g_current) g_current = this;
}

eWorld::~eWorld() {
    if (g_current == this) g_current = nullptr;
    // Free what is pending first, then the live entities, last entered first.
    FreeDeleted();
    // Each entity leaves the list and the id index before its delete, so code run by its
    // destructor cannot find it there. The end is read afresh each turn.
    while (!m_entities.empty()) {
        eEntity* e = m_entities.back();
        m_entities.pop_back();
        if (!e) continue;
        e->ClearLinks();
        if (e->m_id.Value() < m_byId.size() && m_byId[e->m_id.Value()] == e) m_byId[e->m_id.Value()] = nullptr;
        e->m_world = nullptr;
        delete e;
    }
    // The destructors above may have queued more extenders or entities.
    FreeDeleted();
}

eWorld* eWorld::Current() { return g_current; }

void eWorld::SetCurrent(eWorld* world) { g_current = world; }

eEntity* eWorld::Find(eEntityObjectId id) const {
    const unsigned short value = id.Value();
    if (id.IsNone() || value >= m_byId.size()) return nullptr;
    eEntity* e = m_byId[value];
    // The index still holds a deleted entity until FreeDeleted, so the flag has to be checked
    // here.
    return e && !e->Deleted() ? e : nullptr;
}

const std::vector<eEntity*>& eWorld::EntitiesByTag(const eTag& tag) const {
    auto it = m_tags.find(tag);
    return it == m_tags.end() ? g_noEntities : it->second;
}

std::vector<eTag> eWorld::AllTags() const {
    std::vector<eTag> tags;
    for (const auto& [tag, list] : m_tags) {
        // A list may be empty or hold only nulls after its last entity went; such a tag is not
        // reported.
        if (std::any_of(list.begin(), list.end(), [](eEntity* e) { return e != nullptr; })) tags.push_back(tag);
    }
    return tags;
}

bool eWorld::IdFree(unsigned short id) const {
    if (id == eEntityObjectId::NONE) return false;
    return id >= m_byId.size() || m_byId[id] == nullptr;
}

bool eWorld::Add(eEntity* entity, unsigned short id) {
    if (id == eEntityObjectId::NONE) {
        // The first free shared id from the counter on, wrapping below the local range.
        auto following = [](unsigned short v) { return static_cast<unsigned short>(v + 1 >= LOCAL_FIRST ? 0 : v + 1); };
        unsigned short candidate = LocalId(m_nextId) ? 0 : m_nextId;
        // LOCAL_FIRST tries pass each shared id once. When all are taken the candidate is back
        // where it began, and the check below refuses the entity.
        for (int tries = 0; tries < LOCAL_FIRST; ++tries) {
            if (IdFree(candidate)) break;
            candidate = following(candidate);
        }
        if (!IdFree(candidate)) return false;
        id = candidate;
        // The next search starts past this id, so a freed id is not reused at once: after 0, 1 and
        // 2 are given and 1 is freed, the next is 3.
        m_nextId = following(id);
    } else if (!IdFree(id) || LocalId(id)) {
        // An id asked for by the caller must be free and outside the local range; the counter
        // stays as it was.
        return false;
    }
    Take(entity, id);
    return true;
}

bool eWorld::AddLocal(eEntity* entity) {
    unsigned short candidate = LocalId(m_nextLocal) ? m_nextLocal : LOCAL_FIRST;
    // The bound is inclusive because LOCAL_LAST is itself a usable id.
    for (int tries = 0; tries <= LOCAL_LAST - LOCAL_FIRST; ++tries) {
        if (IdFree(candidate)) break;
        candidate = static_cast<unsigned short>(candidate == LOCAL_LAST ? LOCAL_FIRST : candidate + 1);
    }
    if (!IdFree(candidate)) return false;
    m_nextLocal = static_cast<unsigned short>(candidate == LOCAL_LAST ? LOCAL_FIRST : candidate + 1);
    Take(entity, candidate);
    return true;
}

// Expects an id already checked as free, since the index slot is overwritten. The index grows just
// enough: id 5 in an empty index makes it 6 long.
void eWorld::Take(eEntity* entity, unsigned short id) {
    if (id >= m_byId.size()) m_byId.resize(static_cast<size_t>(id) + 1, nullptr);
    m_byId[id] = entity;
    entity->m_id = eEntityObjectId(id);
    entity->m_world = this;
    entity->m_worldSlot = static_cast<uint32_t>(m_entities.size());
    m_entities.push_back(entity);
    ++m_live;
}

// Destroys the entity at once, without the deleted queue. Erasing shifts later entities down a
// slot, so during Quant's walk, removing one at or before the current index would make the walk
// skip another.
void eWorld::Discard(eEntity* entity) {
    auto it = std::find(m_entities.begin(), m_entities.end(), entity);
    if (it != m_entities.end()) {
        it = m_entities.erase(it);
        --m_live;
        Renumber(static_cast<size_t>(it - m_entities.begin()));
    }
    for (auto& [tag, list] : m_tags) list.erase(std::remove(list.begin(), list.end(), entity), list.end());
    const unsigned short id = entity->m_id.Value();
    if (id < m_byId.size() && m_byId[id] == entity) m_byId[id] = nullptr;
    // A queued change would otherwise keep a pointer to freed memory.
    if (entity->m_spatialQueued) ForgetSpatialChanges(entity);
    entity->ClearLinks();
    entity->m_world = nullptr;
    delete entity;
}

// Nulls the pointer but keeps the entry, so whoever takes the changes still learns the id. With
// null for `only`, it covers every entity flagged as deleted.
void eWorld::ForgetSpatialChanges(const eEntity* only) {
    for (eSpatialChange& change : m_spatial) {
        if (change.entity && (only ? change.entity == only : change.entity->m_deleted)) change.entity = nullptr;
    }
}

void eWorld::MarkDeleted(eEntity* entity) {
    // The remembered slot saves a search, but is used only if it really holds this entity.
    const size_t slot = entity->m_worldSlot;
    auto it = slot < m_entities.size() && m_entities[slot] == entity
                  ? m_entities.begin() + static_cast<std::ptrdiff_t>(slot)
                  : std::find(m_entities.begin(), m_entities.end(), entity);
    // The slot is nulled, not erased, so a walk by index in progress keeps its place.
    if (it != m_entities.end()) {
        *it = nullptr;
        --m_live;
    }
    for (const eTag& tag : entity->m_tags) TagRemoved(entity, tag);
    m_deleted.push_back(entity);
    // Queues the entity so that the taker of spatial changes hears of the deletion too.
    SpatialChanged(entity);
}

void eWorld::Renumber(size_t from) {
    for (size_t i = from; i < m_entities.size(); ++i)
        if (m_entities[i]) m_entities[i]->m_worldSlot = static_cast<uint32_t>(i);
}

// The flag keeps an entity from being queued twice before the changes are taken. The id is stored
// beside the pointer because the pointer may be nulled later.
void eWorld::SpatialChanged(eEntity* entity) {
    if (entity->m_spatialQueued) return;
    entity->m_spatialQueued = true;
    m_spatial.push_back({entity->m_id.Value(), entity});
}

std::vector<eWorld::eSpatialChange> eWorld::TakeSpatialChanges() {
    std::vector<eSpatialChange> changes;
    TakeSpatialChanges(changes);
    return changes;
}

void eWorld::TakeSpatialChanges(std::vector<eSpatialChange>& into) {
    into.clear();
    // The swap leaves the caller's emptied buffer here, so passing the same vector each time
    // reuses both allocations.
    into.swap(m_spatial);
    for (eSpatialChange& change : into) {
        // From here on a new change queues the entity again.
        if (eEntity* e = change.entity) e->m_spatialQueued = false;
    }
}

void eWorld::Moved(eEntity* entity) {
    const unsigned short id = entity->m_id.Value();
    if (id >= m_movedById.size()) m_movedById.resize(static_cast<size_t>(id) + 1, false);
    // The flag by id keeps m_movedIds free of duplicates however often the entity moves.
    if (m_movedById[id]) return;
    m_movedById[id] = true;
    m_movedIds.push_back(id);
}

void eWorld::AdvanceAnimations() {
    // Each step reads the entity, its animation system, the system's list and its animators, one
    // after another and far apart in a crowd: each is asked for a few entities ahead, once what
    // leads to it has come in.
    const size_t count = m_entities.size();
    const auto ahead = [this](size_t at) -> const eEntity* { return at < m_entities.size() ? m_entities[at] : nullptr; };
    for (size_t i = 0; i < count && i < m_entities.size(); ++i) {
        // At i = 10 this asks for entity 18 itself, then the system of 15, the list of 13 and the
        // animators of 11, so each stage reads what an earlier turn fetched.
        if (const eEntity* next = ahead(i + 8)) {
            __builtin_prefetch(next);  // its flags
            __builtin_prefetch(&next->m_animations);
        }
        if (const eEntity* next = ahead(i + 5); next && next->m_animations) __builtin_prefetch(next->m_animations.get());
        if (const eEntity* next = ahead(i + 3); next && next->m_animations) next->m_animations->PrefetchList();
        if (const eEntity* next = ahead(i + 1); next && next->m_animations) next->m_animations->PrefetchAnimators();
        eEntity* e = m_entities[i];
        if (e && e->Spawned() && e->m_animations && e->m_animations->Running()) e->m_animations->Advance(eQuantImpl::current);
    }
}

void eWorld::TagAdded(eEntity* entity, const eTag& tag) { m_tags[tag].push_back(entity); }

// Nulls the slots rather than erasing them, so a caller walking the list from EntitiesByTag is not
// disturbed; FreeDeleted compacts it.
void eWorld::TagRemoved(eEntity* entity, const eTag& tag) {
    auto it = m_tags.find(tag);
    if (it == m_tags.end()) return;
    for (eEntity*& slot : it->second) {
        if (slot == entity) slot = nullptr;
    }
}

// Only queued, so an extender deleted during its own handler stays alive until FreeDeleted.
void eWorld::ExtenderDeleted(eExtender* extender) { m_deadExtenders.push_back(extender); }

void eWorld::Quant() {
    // By index: entities may enter (not quanted now) or be deleted (slot null) during the walk.
    // Each call first reads the entity's flags and then its subscription codes, both far from the
    // previous entity's: asking for them a few entities ahead lets those waits overlap.
    // The receivers of the quant (a crowd's walkers: their movers, animation machines) are the
    // next wait, asked for once their subscriptions have come in.
    constexpr size_t ENTITY_AHEAD = 8;
    constexpr size_t CODES_AHEAD = 4;
    constexpr size_t RECEIVERS_AHEAD = 2;
    // Fixed before the walk, so entities entering during it lie past the end; the second bound
    // covers a list that shrinks.
    const size_t count = m_entities.size();
    for (size_t i = 0; i < count && i < m_entities.size(); ++i) {
        if (i + ENTITY_AHEAD < m_entities.size())
            if (const eEntity* ahead = m_entities[i + ENTITY_AHEAD]) {
                __builtin_prefetch(&ahead->m_quantUsage);
                __builtin_prefetch(&ahead->m_subCodes);
            }
        if (i + CODES_AHEAD < m_entities.size())
            if (const eEntity* ahead = m_entities[i + CODES_AHEAD]) {
                __builtin_prefetch(ahead->m_subCodes.data());
                __builtin_prefetch(ahead->m_subs.data());
            }
        if (i + RECEIVERS_AHEAD < m_entities.size())
            if (const eEntity* ahead = m_entities[i + RECEIVERS_AHEAD]) {
                // Codes and subscriptions run in parallel: code k belongs to m_subs[k].
                const unsigned* codes = ahead->m_subCodes.data();
                for (size_t k = 0, subs = ahead->m_subCodes.size(); k < subs; ++k)
                    if (codes[k] == NC_Quant::ID) __builtin_prefetch(ahead->m_subs[k].extender);
            }
        eEntity* e = m_entities[i];
        if (!e || !e->QuantUsage() || !e->Spawned()) continue;
        NC_Quant notify;
        if (e->Local()) {
            // What a local entity draws is its peer's own.
            xRnd::eUseGenerator local(xRnd::std);
            e->Deliver(notify);
        } else {
            e->Deliver(notify);
        }
    }
    // Runs after all deliveries and takes its own count, so an animation started by a handler,
    // even on an entity that has just entered, can advance in this quant.
    AdvanceAnimations();
}

void eWorld::FreeDeleted() {
    // Destructors may delete more; free until nothing is left.
    while (!m_deadExtenders.empty() || !m_deleted.empty()) {
        // Swapped out first, so a destructor can add to the member queue without upsetting this
        // loop.
        std::vector<eExtender*> extenders;
        extenders.swap(m_deadExtenders);
        for (eExtender* x : extenders) delete x;
        std::vector<eEntity*> entities;
        entities.swap(m_deleted);
        // Must come before the deletes, because it reads the deleted flag through the queued
        // pointers.
        if (!entities.empty()) ForgetSpatialChanges(nullptr);
        for (eEntity* e : entities) {
            const unsigned short id = e->m_id.Value();
            if (id < m_byId.size() && m_byId[id] == e) m_byId[id] = nullptr;
            e->m_world = nullptr;
            delete e;
        }
    }
    const auto firstGap = std::find(m_entities.begin(), m_entities.end(), nullptr);
    if (firstGap != m_entities.end()) {
        // Slots before the first gap keep their numbers. With [A, null, B, null, C] the gap is 1,
        // the list becomes [A, B, C], and B goes from 2 to 1 and C from 4 to 2.
        const size_t moved = static_cast<size_t>(firstGap - m_entities.begin());
        m_entities.erase(std::remove(firstGap, m_entities.end(), nullptr), m_entities.end());
        Renumber(moved);
    }
    // Ids freed above may be given out again, and a flag left set would count the new holder as
    // already moved.
    ForgetMoves();
    // Tag lists stay in the map (callers may hold a reference to one), only compacted.
    for (auto& [tag, list] : m_tags) list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void eWorld::ForgetMoves() {
    // Clears only the flags that were set, so the cost follows the number of moved ids, not the
    // size of the table.
    for (unsigned short id : m_movedIds) m_movedById[id] = false;
    m_movedIds.clear();
}

eEntity* Find(eEntityObjectId id) {
    eWorld* world = eWorld::Current();
    return world ? world->Find(id) : nullptr;
}

}  // namespace xEntity
