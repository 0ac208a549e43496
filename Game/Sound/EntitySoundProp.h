#pragma once
// The sound properties of an entity (extender "snd_props"): what its blows and its body sound
// like. The wielded weapon sets "attackprop" (the attack kind of its blows), the worn armour
// "hitprop" (the material the body sounds like when hit); the definition may give "cryhitprop",
// a play list the entity cries out when hit. A blow looks the attack-hit table up with the
// attacker's "attackprop" and the target's "hitprop" (HandleHitSound, EntitySoundEvent.h).
//
// Definition and saved form: one block per pair the prototype lacks or holds with another value,
//     {prop {tag "cryhitprop"} {val "hero_cry"}}
// A "prop" block with an empty tag or value is passed over; one whose key the entity holds already
// keeps the present value. An extender without pairs has nothing to store.
//
// Editor page: one text per pair named by its key, a read-only "count", the function "AddPair"
// (a choice "name" of the three keys and a text "val") and "Remove" (a choice "name" of the keys
// present).
#include "Game/Sound/BaseProp.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

class EntitySoundProp : public xEntity::eExtender, public BaseProp {
public:
    static constexpr const char* NAME = "snd_props";
    static const eTag& AttackProp();     // "attackprop"
    static const eTag& HitProp();        // "hitprop"
    static const eTag& CryHitProp();     // "cryhitprop"

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    // Nothing to store while the map is empty.
    unsigned Options() const override { return m_props.empty() ? OPTION_NO_STORE : 0; }

    // The entity's extender, or null.
    static EntitySoundProp* GetProps(const xEntity::eEntity* entity);

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new EntitySoundProp; }
};

}  // namespace Game::Sound
