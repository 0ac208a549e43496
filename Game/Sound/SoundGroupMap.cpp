/*
 * Finds an entity's map of sound groups and looks keys up without adding entries for missing ones.
 */
#include "Game/Sound/SoundGroupMap.h"

#include "engine/entity/Entity.h"

namespace Game::Sound {

SoundGroupMap* SoundGroupMap::Find(const xEntity::eEntity* entity) { return xEntity::Extender<SoundGroupMap>(entity); }

eTag SoundGroupMap::Get(const eTag& key) const {
    const auto found = m_groups.find(key);
    return found == m_groups.end() ? eTag() : found->second;
}

}  // namespace Game::Sound
