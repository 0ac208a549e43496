#pragma once
// The sound extender of an entity that makes sounds of its own ("sound"): it holds one sound group
// (SoundGroup.h) and passes the entity's sound events to it (EntitySoundEvent.h).
//
// The group comes from the definition (a block named by the kind, see GenericGroup.h and
// DestroyableBGroup.h), is copied into every instance, and is given its owner when the entity is
// placed in the world. A prototype without a group whose resource folder has an entry in the
// catalogue's effects table (GlobalSoundDesc.h) gets a generic group playing that play list.
// Animation frames whose tag ends with "_snd" play that play list at the entity while it is
// audible (AudibleProperty.h). The extender is quanted only while its group needs it.
//
// Saved form: the group block when the group needs storing; without a group nothing is stored.
#include <memory>
#include <string>

#include "Game/Sound/SoundGroup.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

class eSound : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "sound";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return m_group ? 0 : OPTION_NO_STORE; }

    // The entity's extender, or null.
    static eSound* GetGroup(const xEntity::eEntity* entity);
    // The folder of the entity's definition, as the effects table names it ("buildings/guilds/tavern").
    static std::string ResourceName(const xEntity::eEntity* entity);
    // The entity predicate given to the engine with the name "sound": the catalogue has a default
    // play list for the entity.
    static bool HasDefaultSound(xEntity::eEntity* entity);

    SoundGroup* Group() const { return m_group.get(); }
    // A group of the named kind (none for the kinds without a class), owned by the entity.
    void SetKind(const std::string& kindName);
    // Gives the entity this group (null: none) in place of its own.
    void SetGroup(std::unique_ptr<SoundGroup> group);

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new eSound; }

private:
    // Quanted exactly while there is a group that needs it.
    void UpdateQuantUse();
    // The group in place takes the owner; the quant use follows it.
    void AdoptGroup();
    void SetDefaultGroup();

    std::unique_ptr<SoundGroup> m_group;
};

}  // namespace Game::Sound
