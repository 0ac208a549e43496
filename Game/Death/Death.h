#pragma once
// The death of units and buildings: one family of entity extenders sharing one slot, so that an
// entity has one death extender. The base knows whether the entity is alive, dies on the
// notifications that kill it (73 die, 76 killed), and hands the dead entity's money to the enemy
// heroes around it; a unit's life after death (UnitDeath) and a building's removal on command
// (BuildingDeath) derive from it. Definitions name the classes "ideath.unitdeath" and
// "ideath.buildingdeath".
//
// A dead entity ignores further 73 and 76: the death, its loot and its events happen once.
//
// Definition and saved form: {is_alive true} (always stored; older saves: "isalive").
#include "Game/EntityExtenders/DeathNotifyCodes.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Death : public xEntity::eExtender {
public:
    // The type name the family's full names begin with.
    static constexpr const char* TYPE_NAME = "ideath";
    // Notifications: hurt with health above 0 (attacker, amount); the flagged entity was hurt
    // (attacker; to the heroes of its orders); die; back to life; leave the game at once; killed
    // (attacker, amount); a dead unit's item was dropped.
    static constexpr unsigned NC_HURT = DeathNotifyCodes::HURT;
    static constexpr unsigned NC_FLAG_HURT = DeathNotifyCodes::FLAG_HURT;
    static constexpr unsigned NC_DIE = DeathNotifyCodes::DIE;
    static constexpr unsigned NC_REVIVED = DeathNotifyCodes::REVIVED;
    static constexpr unsigned NC_LEAVE_GAME = DeathNotifyCodes::LEAVE_GAME;
    static constexpr unsigned NC_KILLED = DeathNotifyCodes::KILLED;
    static constexpr unsigned NC_ITEM_DROPPED = DeathNotifyCodes::ITEM_DROPPED;

    // The slot the whole family shares.
    static int ExtenderIndex() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static int StaticFastId() { return ExtenderIndex(); }
    int GetFastId() const override { return ExtenderIndex(); }
    // The full name ("ideath" for the base).
    const char* ExtenderName() const override { return TYPE_NAME; }
    const char* TypeName() const { return TYPE_NAME; }
    // The class's own name (none for the base).
    virtual const char* OwnName() const { return nullptr; }

    bool IsAlive() const { return m_alive; }
    // Not alive, the safety emitter off, the items dropped, the money shared.
    void Die();
    // Alive, the safety emitter on.
    void SetAlive();

    // Alive tests of the rest of the game: false for null or an entity without death extender.
    static bool IsEntityAlive(const xEntity::eEntity* entity);
    // True for a dead unit only: false when the death extender says alive, and for buildings
    // and entities without death handling.
    static bool IsUnitDead(const xEntity::eEntity* entity);
    // A unit death in phase 4 / in 4, 5 or 6 / in 7; false for null or without one.
    static bool IsInPhase4(const xEntity::eEntity* entity);
    static bool IsDeadWithGrave(const xEntity::eEntity* entity);
    static bool IsInPhase7(const xEntity::eEntity* entity);

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new Death; }

protected:
    // After the death (nothing in the base).
    virtual void OnDeath() {}
    // Once per quant (nothing in the base).
    virtual void Quant() {}

private:
    // Drops each transferable item of the dead entity's inventory, from the last: an entity of the
    // item's model (class "loot") takes it over and is thrown off the body (four synchronised
    // draws), through the dropper the inventory installs (InventoryDropper.h, DropInventoryAsLoot).
    // No item class is transferable so far.
    void DropInventory();
    // The dead entity's money to the enemy heroes around it, unless its orders pay a prize.
    void ShareLoot();
    // 70 to the heroes of the orders held on the hurt entity.
    void TellOrderHeroes(xEntity::eEntity* attacker);

    bool m_alive = true;
};

// The entity's death extender; a missing one is reported ("... Cannot find 'Death' extender.
// Check '.def' file for errors") and thrown.
Death* GetDeathExtender(const xEntity::eEntity* entity);
// True when the entity has a death extender and is not alive.
bool IsDead(const xEntity::eEntity* entity);
bool IsDead(const Death& death);

namespace Ui {
bool IsEntityAlive(const xEntity::eEntity* entity);
}  // namespace Ui

}  // namespace Game
