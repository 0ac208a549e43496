#pragma once
// Loot lying on the map: a chest, a bag, a pile of treasure (entity extender "lootpickup" on an
// entity of class "loot"). The collect-loot task of a hero opens it when the hero stands at it:
//
//     Game::LootPickup* loot = Game::LootPickup::Find(chest);
//     loot->Open();                 // plays "open", stops being loot (event 7000435), a sound
//     loot->SpawnOpeningEffect();   // the definition's "openningfxname" where the chest lies
//
// `wanishtime` seconds of game time after opening (7.5 unless the definition says otherwise) the
// entity fades out, one second from opaque, and deletes itself. Opening twice only warns.
//
// Definition keys: {wanishtime 7.5} {openningfxname "chest_sparks"}. Saved form: {opened true}
// when it differs from the definition, then, once opened, {wanishtimer <due moment in ms>}.
#include "engine/core/QuantTimer.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class LootPickup : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "lootpickup";
    // A loot has been opened; data: xEntity::eEntityEventData with the loot entity.
    static constexpr int EV_LOOT_OPENED = 7000435;
    // The class tag of loot entities.
    static constexpr const char* LOOT_CLASS = "loot";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }

    static LootPickup* Find(const xEntity::eEntity* entity);

    void Open();
    // Spawns the opening effect at the owner's position; nothing when the definition names none.
    void SpawnOpeningEffect();

    bool Opened() const { return m_opened; }
    float WanishTime() const { return m_wanishtime; }
    const eQuantTimer& WanishTimer() const { return m_wanishtimer; }
    const xEntity::xRaw::eId& OpeningEffect() const { return m_openingEffect; }

    void OnNotify(xEntity::eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new LootPickup; }

private:
    // One quant: once the vanish timer has run out, the owner fades by the quant's step and is
    // deleted when nothing of it is left.
    void Vanish();

    float m_wanishtime = 7.5f;
    eQuantTimer m_wanishtimer;
    xEntity::xRaw::eId m_openingEffect;
    bool m_opened = false;
};

}  // namespace Game
