/*
 * Spawns effects above the watched entities and moves them along until those entities go. Watched
 * entities, heights and effects are parallel lists: one index ties an effect to its entity and its
 * height. EntityQuestBanner compares its effect type and visible flag with the requested ones but
 * leaves storing them to QuestBannerRefCounted, which writes them after each call, so changes go
 * through that handle.
 */
#include "Game/QuestManagement/QuestBanner.h"

#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"

namespace Game {

EntityQuestBanner::EntityQuestBanner() {
    m_watched.reserve(16);
    m_heights.reserve(16);
    ComputeName();
}

// Ids 12 and 15 give "12 15 ". Order counts: the same entities watched the other way round give
// "15 12 ", which is another banner to the manager.
void EntityQuestBanner::ComputeName() {
    m_name.clear();
    for (const xEntity::eEntity* entity : m_watched)
        if (entity) m_name += std::to_string(entity->Id().Value()) + " ";
}

void EntityQuestBanner::Watch(xEntity::eEntity* entity, float height) {
    m_watched.push_back(entity);
    m_heights.push_back(height);
    ComputeName();
}

xEntity::eEntity* EntityQuestBanner::SpawnEffect(const xEntity::xRaw::eId& type, size_t index) const {
    Vec3 at = Vec3::ZERO;
    if (const xEntity::eEntity* watched = m_watched[index]) {
        at = watched->Position();
        at.z += m_heights[index];
    }
    return xEntity::eSpawn(type).Position(at).Manager(0);
}

// Works only while visible still holds the old state; set beforehand, it would make this return at
// once.
void EntityQuestBanner::Show(bool on) {
    if (on == visible) return;
    if (!on) {
        for (xEntity::eEntity* effect : m_effects)
            if (effect) xEntity::Delete(effect, 0);
        m_effects.clear();
        return;
    }
    // The list gets its full length first, so slots a failed spawn leaves unfilled hold null.
    m_effects.assign(m_watched.size(), nullptr);
    for (size_t i = 0; i < m_watched.size(); ++i) {
        xEntity::eEntity* effect = SpawnEffect(effectType, i);
        if (!effect) {
            xConsole::eWriter(xConsole::MODE_ERROR) << "Can't spawn quest banner FX! FX name: " << effectType.c_str()
                                                    << xConsole::endl;
            return;
        }
        m_effects[i] = effect;
    }
}

void EntityQuestBanner::SetFx(const xEntity::xRaw::eId& type) {
    if (type == effectType) return;
    // Effects already up are replaced in place; with none up, only the type the handle stores
    // afterwards matters.
    for (size_t i = 0; i < m_effects.size() && i < m_watched.size(); ++i) {
        if (!m_effects[i]) continue;
        xEntity::Delete(m_effects[i], 0);
        m_effects[i] = SpawnEffect(type, i);
    }
}

void EntityQuestBanner::Update() {
    if (m_watched.empty() || m_effects.empty()) {
        Show(false);
        visible = false;
        return;
    }
    bool lost = false;
    for (size_t i = 0; i < m_watched.size(); ++i) {
        xEntity::eEntity* watched = m_watched[i];
        if (!watched) {
            lost = true;
            continue;
        }
        if (i < m_effects.size() && m_effects[i]) {
            Vec3 at = watched->Position();
            at.z += m_heights[i];
            const Vec3 forward = watched->Forward();
            m_effects[i]->SetPlacement(&at, &forward);
        }
    }
    // Entries are dropped only after the loop above, so no index shifts while the placements are
    // being set.
    if (!lost) return;
    for (size_t i = 0; i < m_watched.size(); ++i) {
        if (m_watched[i]) continue;
        if (i < m_effects.size() && m_effects[i]) {
            xEntity::Delete(m_effects[i], 0);
            m_effects[i] = nullptr;
        }
        // Floats have no null, so -1 marks the heights to erase below.
        m_heights[i] = -1.0f;
    }
    m_watched.RemoveNulls();
    m_effects.RemoveNulls();
    std::erase(m_heights, -1.0f);
}

void QuestBannerRefCounted::SetFx(const xEntity::xRaw::eId& type) {
    if (!m_banner) return;
    m_banner->SetFx(type);
    m_banner->effectType = type;
}

void QuestBannerRefCounted::Show(bool on) {
    if (!m_banner) return;
    m_banner->Show(on);
    m_banner->visible = on;
}

}  // namespace Game
