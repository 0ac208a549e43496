#pragma once
// A timed action a building bought for itself (entity extender "temporary_action_holder", made on
// the seller when the purchase completes and found by that name): for its work time, counted in
// game time, the building has a unit action, may cast it at once a number of times, and shows an
// effect entity (the definition zqMagicTowerFx names, "magic_towerpower") while the action lasts.
// It holds one action at a time; when the time is over the action leaves the building's action
// manager and the effect is deleted. The production requests and the main game window read the
// running action (GetAction) to see how far it has got.
//
//     auto* holder = Game::TemporaryActionHolder::FromEntity(tower);
//     if (!holder) holder = static_cast<Game::TemporaryActionHolder*>(tower->ExtenderCreate("temporary_action_holder"));
//     holder->AddAction(eTag("test_shot"), 30.0f, 0);
//
// A purchase cast at once (start count above 0) shows no effect; a game loaded while an action
// runs shows a new one, whatever the start count was. The effect entity carries the flag
// "wather_entity" (building spawn effects leave it alone) and is never saved: the holder makes it
// again after a load.
//
// Saved form, one block per held action:
//     {action {action "test_shot"} {life_t 2.0} {elapsed_t 0.5} {action_owner 0x0003}}
// "action_owner" only while the owner is linked; an add-on {effect 0x0021} (older saves lack it)
// while the effect is shown, its id, which the effect made again after the load takes. A second "action" block, a time below 0 or that
// is no number, is refused with EFormat (the action read first stays held). The unit action itself
// is not added again on loading: the action manager saves its own.
#include "Game/Utility/ISDLSerialized.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/SetVariable.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class TemporaryActionHolder : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "temporary_action_holder";
    static constexpr const char* EFFECT_FLAG = "wather_entity";

    class ActionRecord : public Utility::ISDLSerialized {
    public:
        eTag action;
        float life_t = 0.0f;
        float elapsed_t = 0.0f;
        eSoftLink<xEntity::eEntity> action_owner;
        // The effect shown while the action runs; the entity is not saved, its id is.
        eSoftLink<xEntity::eEntity> effect;
        // The id the effect had when the game was saved (65535: none): the effect made again after
        // the load takes it, so the load draws no id the straight game did not draw.
        unsigned short effect_id = 65535;

        bool IsExpired() const { return elapsed_t >= life_t; }
        void Load(xIo::xSdl::eReader& reader) override;
        void Save(xIo::xSdl::eWriter& writer) const override;
    };

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new TemporaryActionHolder; }

    TemporaryActionHolder() = default;
    ~TemporaryActionHolder() override;

    // The entity's holder, found by its registered name; null when it has none.
    static TemporaryActionHolder* FromEntity(const xEntity::eEntity* entity);
    // The definition of the effect entity.
    static xSet::eString& MagicTowerFx();

    // Gives the building the action for `lifeTime` seconds and casts it `startCount` times at
    // once (with 0 the effect is shown instead); false, changing nothing, without an owner or
    // while an action is held.
    bool AddAction(const eTag& action, float lifeTime, int startCount);
    // The held action, or null.
    const ActionRecord* GetAction() const { return m_records.Empty() ? nullptr : &m_records[0]; }
    bool RefreshesEffect() const { return m_refreshEffect; }

    void OnNotify(xEntity::eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;

private:
    void Quant();
    // A new effect entity at the owner, with the id `id` while that is free (else the next free
    // one), or null.
    xEntity::eEntity* SpawnEffect(unsigned short id = 65535) const;

    StackArray<ActionRecord, 1> m_records;
    bool m_refreshEffect = false;
};

// Registers "temporary_action_holder", the tunable zqMagicTowerFx and the entity flag
// "wather_entity".
void RegisterTemporaryActionHolder();

}  // namespace Game
