/*
 * Edits the caller's entity vector in place and keeps a bit set of the held ids in step with it.
 * Add sets a single bit, while removing and cutting rebuild the set from what is left. The scope
 * object publishes one list through a module-wide pointer, which is how gatherers find it.
 */
#include "Game/TriggersSystem/StepSelect/SelectionList.h"

#include <algorithm>

#include "engine/entity/Entity.h"

namespace Game::TriggerSystem {

namespace {
SelectionList* g_currentSelection = nullptr;
// 65536 possible ids at 64 bits a word make 1024 words, or 8 KB for each list.
constexpr std::size_t HELD_WORDS = 0x10000 / 64;
}  // namespace

SelectionList::SelectionList(std::vector<xEntity::eEntity*>& entities) : m_entities(entities), m_held(HELD_WORDS, 0) {
    Remark();
}

void SelectionList::Mark(const xEntity::eEntity* entity, bool on) {
    if (!entity) return;
    // The word is id / 64 and the bit id % 64: id 200 is bit 8 of word 3. Contains must use the
    // same split.
    const unsigned id = entity->ActorId() & 0xFFFFu;
    const std::uint64_t bit = std::uint64_t{1} << (id % 64);
    if (on)
        m_held[id / 64] |= bit;
    else
        m_held[id / 64] &= ~bit;
}

bool SelectionList::Contains(const xEntity::eEntity* entity) const {
    if (!entity) return false;
    const unsigned id = entity->ActorId() & 0xFFFFu;
    return (m_held[id / 64] >> (id % 64)) & 1u;
}

void SelectionList::Add(xEntity::eEntity* entity) {
    if (!entity || Contains(entity)) return;
    m_entities.push_back(entity);
    Mark(entity, true);
}

void SelectionList::Remark() {
    std::fill(m_held.begin(), m_held.end(), 0);
    for (const xEntity::eEntity* entity : m_entities) Mark(entity, true);
}

void SelectionList::RemoveIf(const std::function<bool(xEntity::eEntity*)>& remove) {
    if (std::erase_if(m_entities, remove) > 0) Remark();
}

void SelectionList::Truncate(std::size_t count) {
    // Also keeps resize from growing the list with null entries.
    if (count >= m_entities.size()) return;
    m_entities.resize(count);
    // Clearing only the bits of the cut entries would fail when the caller's list held an entity
    // twice: A, B, A cut to two still holds A.
    Remark();
}

SelectionList* CurrentSelection() { return g_currentSelection; }

CurrentSelectionScope::CurrentSelectionScope(SelectionList& selection) { g_currentSelection = &selection; }

// Sets null, not the previous pointer, so scopes must not nest: the outer selection would be lost
// when the inner one ends.
CurrentSelectionScope::~CurrentSelectionScope() { g_currentSelection = nullptr; }

}  // namespace Game::TriggerSystem
