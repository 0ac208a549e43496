#pragma once
// The sound groups of an entity (extender "soundgroupmap"): which group of sounds each of its
// actions plays, by key. The wielded weapon sets "attackprop" (its blows), the worn armour
// "hitprop" (the unit being hit). So far the map itself; playing the groups comes with the units'
// sounds.
#include <map>

#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

class SoundGroupMap : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "soundgroupmap";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new SoundGroupMap; }

    static SoundGroupMap* Find(const xEntity::eEntity* entity);

    void Set(const eTag& key, const eTag& group) { m_groups[key] = group; }
    // The group of a key; the empty tag when none is set.
    eTag Get(const eTag& key) const;

private:
    std::map<eTag, eTag> m_groups;
};

}  // namespace Game::Sound
