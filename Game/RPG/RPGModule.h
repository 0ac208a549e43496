#pragma once
// A unit's role-playing module (entity extender "rpgmodule"): its effective statistics, which the
// health and mana maxima follow. So far it keeps its unit type's record of the unit parameter
// table and answers the neutral statistics; the level growth, the perks and the items come with
// the module's own subsystem. Classes that answer other statistics derive from it and share its
// slot.
#include "Game/Units/EffectorParamsAccess.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

struct StatBlock;

class RPGModule : public xEntity::eExtender, public EffectorParamsAccess {
public:
    static constexpr const char* NAME = "rpgmodule";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new RPGModule; }

    // The entity's module (or a class derived from it), or null.
    static RPGModule* Find(const xEntity::eEntity* entity);

    // The base values of the unit's type (the record of the unit parameter table named like the
    // entity), or null when the table has none: looked up when the module is loaded, copied from
    // the prototype when a unit is made.
    const StatBlock* GetUnitTypeRecord() const { return m_unitTypeRecord; }
    // Ends the perks that end when their holder enters a building; there are no perks yet.
    void TerminateInBuildingPerks() {}

    float GetStrength() const override { return 0.0f; }
    float GetAgility() const override { return 0.0f; }
    float GetIntellect() const override { return 0.0f; }
    float GetStamina() const override { return 0.0f; }
    float GetMaxHealth() const override { return 0.0f; }
    float GetMaxMana() const override { return 0.0f; }
    float GetMovement() const override { return 1.0f; }
    float GetDPS(int) const override { return 0.0f; }
    float GetDefence(int) const override { return 0.0f; }
    float GetFrequencyFactor() const override { return 1.0f; }

    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    const StatBlock* m_unitTypeRecord = nullptr;
};

}  // namespace Game
